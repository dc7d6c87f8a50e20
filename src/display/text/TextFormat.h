#pragma once

#include "display/Color.h"

#include <string>

namespace display {

enum class Align { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Center, Bottom };

/// How a text looks. Lengths are in units of the stage.
struct TextFormat {
    /// A family registered with `Fonts`, of typefaces or a bitmap font.
    std::string font{};
    double size = 12;
    Rgb color = BLACK;
    /// Chooses the family's bold face, if it has one.
    bool bold = false;
    Align align = Align::Left;
    /// Extra space between lines.
    double leading = 0;
    double letterSpacing = 0;
    /// A crisp border around the letters, much cheaper than a glow. Bitmap fonts have none.
    double outlineWidth = 0;
    Color outlineColor{BLACK};

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace display
