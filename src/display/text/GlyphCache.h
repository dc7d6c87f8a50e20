#pragma once

#include "display/texture/TexturePage.h"

#include <deque>
#include <unordered_map>

namespace display {

class Typeface;

/// One rasterisation of a letter. Its lengths are in 64ths of a pixel.
struct GlyphKey {
    Typeface* typeface = nullptr;
    char32_t character = 0;
    int size = 0;
    /// How far the pen stands to the right of a pixel's edge.
    int shift = 0;
    int outline = 0;

    friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

/// The rasterised letters of all typefaces and sizes, packed in rows on shared pages. When too many pages have filled
/// up, with sizes that an animation passed through, it starts afresh.
class GlyphCache {
public:
    struct Entry {
        /// Null for a letter without ink.
        TexturePage* page = nullptr;
        Rect uv;
        /// In pixels from the pen.
        Rect area;
    };

    void beginFrame();
    /// Stays valid until the next frame.
    [[nodiscard]] const Entry& get(const GlyphKey& key);

private:
    struct KeyHash {
        std::size_t operator()(const GlyphKey& key) const;
    };

    [[nodiscard]] Entry pack(const platform::Bitmap& picture, Point corner);

    std::unordered_map<GlyphKey, Entry, KeyHash> _entries;
    std::deque<TexturePage> _pages;
    int _x = 0;
    int _rowTop = 0;
    int _rowBottom = 0;
};

} // namespace display
