/*
 * Measures and draws the letters of one font file through FreeType. Measures are read in font
 * units and returned in ems, so they do not depend on the size last set on the face. `draw` rounds
 * a placement to a `GlyphKey` and takes the picture from the painter's glyph cache, while
 * `rasterize` makes the picture that belongs to such a key.
 */
#include "display/text/Typeface.h"

#include "base/Error.h"
#include "base/Math.h"
#include "display/render/Painter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace display {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int FIXED_PER_PIXEL = 64;
constexpr int PEN_STEPS_PER_PIXEL = 4;
constexpr int SIZE_STEPS_PER_PIXEL = 16;

// Rounds to a step first, so that nearly equal values share a key: 0.3 pixels at 4 steps is 1.2,
// rounded to 1, which is 16 64ths. The number of steps must divide 64.
int toFixed(double pixels, int stepsPerPixel) {
    return base::toInt(std::round(pixels * stepsPerPixel)) * (FIXED_PER_PIXEL / stepsPerPixel);
}

/// Blending in sRGB makes light letters on a dark ground look thinner than they are; this curve makes up for it.
std::uint32_t inkOf(std::uint8_t coverage) {
    constexpr double WEIGHT_CURVE = 0.8;
    // Built once, on the first call. A coverage of 128 gets an alpha of 147, while 0 and 255 stay
    // as they are.
    static const auto table = [] {
        std::array<std::uint32_t, 256> inks{};
        for (std::size_t i = 0; i < inks.size(); ++i) {
            const double alpha = std::pow(static_cast<double>(i) / 255, WEIGHT_CURVE);
            inks[i] = static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24 | WHITE;
        }
        return inks;
    }();
    return table[coverage];
}

/// A copy of the loaded glyph, which FreeType replaces as it is stroked and rendered.
class GlyphCopy {
public:
    explicit GlyphCopy(FT_GlyphSlot slot) { FT_Get_Glyph(slot, &_glyph); }
    // A second owner would free the same glyph twice.
    GlyphCopy(const GlyphCopy&) = delete;
    GlyphCopy& operator=(const GlyphCopy&) = delete;
    ~GlyphCopy() { FT_Done_Glyph(_glyph); }

    // Grows the letter by `radius`, in 64ths of a pixel, on every side. It must come before
    // `render`, because only an outline can be stroked.
    void widen(FT_Library library, int radius) {
        FT_Stroker raw = nullptr;
        FT_Stroker_New(library, &raw);
        const std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)> stroker(raw, FT_Stroker_Done);
        FT_Stroker_Set(raw, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border and puts it in `_glyph`, freeing the glyph that was there.
        FT_Glyph_StrokeBorder(&_glyph, raw, 0, 1);
    }

    /// Null when that fails.
    const FT_BitmapGlyphRec* render(int shift) {
        FT_Vector origin{shift, 0};
        // On success `_glyph` itself becomes the bitmap, so the result lives only as long as this
        // object.
        const bool done = FT_Glyph_To_Bitmap(&_glyph, FT_RENDER_MODE_NORMAL, &origin, 1) == 0;
        return done ? reinterpret_cast<const FT_BitmapGlyphRec*>(_glyph) : nullptr;
    }

private:
    FT_Glyph _glyph = nullptr;
};

} // namespace

void Typeface::Closer::operator()(FT_Library library) const {
    FT_Done_FreeType(library);
}

void Typeface::Closer::operator()(FT_Face face) const {
    FT_Done_Face(face);
}

// FreeType does not copy the bytes, so `_file` must stay unchanged while the face is open. The
// order of the members sees to it: the face closes first, then its library, and the bytes go last.
// `_kerning` also needs `_file` to be set before it.
Typeface::Typeface(base::Bytes file) : _file(std::move(file)), _kerning(_file) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _library.reset(library);
    FT_Face face = nullptr;
    FT_New_Memory_Face(library, _file.data(), std::ssize(_file), 0, &face);
    _face.reset(face);
    // Both handles already have owners here, which release them when this throws.
    if (!face || !FT_IS_SCALABLE(face))
        throw base::Error("The file is not a scalable font");
}

double Typeface::toEms(long fontUnits) const {
    return static_cast<double>(fontUnits) / _face->units_per_EM;
}

bool Typeface::has(char32_t character) const {
    // Index 0 stands for the missing glyph.
    return FT_Get_Char_Index(_face.get(), character) != 0;
}

double Typeface::advance(char32_t character) const {
    FT_Fixed advance = 0;
    // Unscaled, and so unaffected by the size that `rasterize` sets.
    FT_Get_Advance(_face.get(), FT_Get_Char_Index(_face.get(), character), FT_LOAD_NO_SCALE, &advance);
    return toEms(advance);
}

double Typeface::kerning(char32_t left, char32_t right) const {
    return toEms(_kerning.between(left, right));
}

double Typeface::ascent() const {
    return toEms(_face->ascender);
}

double Typeface::lineHeight() const {
    // The descender is negative below the baseline: 1900 and -500 make 2400 font units.
    return toEms(_face->ascender - _face->descender);
}

void Typeface::draw(Painter& painter, const GlyphPlacement& glyph, const DrawState& state) {
    // Rounded before it is split, so that the fraction is a whole number of quarters: 10.3 becomes
    // 10.25, drawn at 10 with a shift of 16, and 10.9 becomes 11 with no shift.
    const double x = std::round(glyph.pen.x * PEN_STEPS_PER_PIXEL) / PEN_STEPS_PER_PIXEL;
    const auto& [page, uv, area] = painter.glyphs().get(
        {this, glyph.character, toFixed(glyph.size, SIZE_STEPS_PER_PIXEL),
         toFixed(x - std::floor(x), PEN_STEPS_PER_PIXEL), toFixed(glyph.outline, SIZE_STEPS_PER_PIXEL)});
    if (page)
        painter.drawQuad(*page, area.translated({std::floor(x), glyph.pen.y}), uv, state,
                         glyph.oneToOne ? Sampling::Nearest : Sampling::Smooth);
}

Typeface::Raster Typeface::rasterize(const GlyphKey& key) {
    // A resolution of 0 means 72 dpi, where a point is a pixel. Embedded bitmaps are skipped
    // because `widen` needs an outline.
    if (key.size < FIXED_PER_PIXEL || FT_Set_Char_Size(_face.get(), 0, key.size, 0, 0) != 0 ||
        FT_Load_Char(_face.get(), key.character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    GlyphCopy glyph(_face->glyph);
    if (key.outline > 0)
        glyph.widen(_library.get(), key.outline);
    const FT_BitmapGlyphRec* rendered = glyph.render(key.shift);
    // A space, for one, has no ink.
    if (!rendered || rendered->bitmap.width == 0 || rendered->bitmap.rows == 0)
        return {};

    const FT_Bitmap& ink = rendered->bitmap;
    const auto width = static_cast<int>(ink.width);
    const auto height = static_cast<int>(ink.rows);
    // FreeType counts `top` upwards from the baseline while rows count downwards, hence the sign.
    // The border moves the corner out by one more pixel.
    Raster raster{{width + 2, height + 2}, pointOf(rendered->left - 1, -rendered->top - 1)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raster.picture.setPixel(x + 1, y + 1, inkOf(ink.buffer[y * ink.pitch + x]));
    return raster;
}

} // namespace display
