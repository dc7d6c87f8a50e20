#pragma once

#include "display/render/DrawTypes.h"

namespace display {

class Painter;

/// One letter to draw. Its lengths are pixels of the text's raster, which the draw state maps to the screen.
struct GlyphPlacement {
    char32_t character = 0;
    /// On the baseline.
    Point pen;
    double size = 0;
    /// Above 0, the letter's border is wanted in its place.
    double outline = 0;
    /// True when the raster's pixels are the screen's.
    bool oneToOne = false;
};

/// A source of letters. Measures are for a size of 1.
class Font {
public:
    virtual ~Font() = default;

    [[nodiscard]] virtual bool has(char32_t character) const = 0;
    [[nodiscard]] virtual double advance(char32_t character) const = 0;
    [[nodiscard]] virtual double kerning(char32_t left, char32_t right) const = 0;
    /// From the top of a line to its baseline.
    [[nodiscard]] virtual double ascent() const = 0;
    [[nodiscard]] virtual double lineHeight() const = 0;
    virtual void draw(Painter& painter, const GlyphPlacement& glyph, const DrawState& state) = 0;
};

} // namespace display
