#pragma once

#include "display/geometry/Geometry.h"
#include "display/text/TextFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace display {

class Font;

/// Where each letter of a text stands, in units from the top left of its box.
struct TextLayout {
    struct Glyph {
        Font* font;
        char32_t character;
        /// On the baseline.
        Point pen;
    };

    /// Lines are aligned within `boxWidth`, or without one within the widest line. They wrap after spaces and hyphens.
    TextLayout(std::string_view text, const TextFormat& format, std::optional<double> boxWidth, bool wrap);

    std::vector<Glyph> glyphs;
    double size = 0;
    /// The leftmost start of a line.
    double left = 0;
    double width = 0;
    double height = 0;
    int lines = 0;
    /// True when a word was too long for a line and had to be cut.
    bool wordCut = false;
    std::u32string missing;
};

} // namespace display
