#pragma once

#include "base/Bytes.h"

#include <map>
#include <memory>

struct hb_font_t;

namespace display {

/// The kerning of a font file, pair by pair. FreeType reads only the oldest kind of kerning table, which most of our
/// typefaces lack, so each pair is shaped once by HarfBuzz.
class Kerning {
public:
    /// The file must outlive this.
    explicit Kerning(base::ByteView file);

    /// In font units.
    [[nodiscard]] int between(char32_t left, char32_t right) const;

private:
    [[nodiscard]] int shape(char32_t left, char32_t right) const;

    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> _font;
    mutable std::map<std::pair<char32_t, char32_t>, int> _known;
};

} // namespace display
