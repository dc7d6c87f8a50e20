#pragma once

#include "base/Bytes.h"
#include "display/text/Font.h"
#include "display/text/GlyphCache.h"
#include "display/text/Kerning.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace display {

/// A TrueType or OpenType font. Letters are hinted only vertically and placed to a quarter of a pixel, so that they
/// are crisp while a text has the same width on every screen.
class Typeface final : public Font {
public:
    struct Raster {
        /// White, with a transparent border of one pixel.
        platform::Bitmap picture;
        /// In pixels from the pen.
        Point corner;
    };

    /// Throws `base::Error` when the file is no scalable font.
    explicit Typeface(base::Bytes file);

    [[nodiscard]] bool has(char32_t character) const override;
    [[nodiscard]] double advance(char32_t character) const override;
    [[nodiscard]] double kerning(char32_t left, char32_t right) const override;
    [[nodiscard]] double ascent() const override;
    [[nodiscard]] double lineHeight() const override;
    void draw(Painter& painter, const GlyphPlacement& glyph, const DrawState& state) override;

    [[nodiscard]] Raster rasterize(const GlyphKey& key);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    [[nodiscard]] double toEms(long fontUnits) const;

    base::Bytes _file;
    Kerning _kerning;
    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    std::unique_ptr<FT_FaceRec_, Closer> _face;
};

} // namespace display
