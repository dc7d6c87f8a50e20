#pragma once

#include "display/Color.h"

namespace dialogs {

/// Dims the screen behind a dialog or a tutorial screen.
constexpr display::Color DEFAULT_SHADOW_COLOR = display::Color::fromArgb(0x39000000);

/// For panels that hold small print: darker than others, so that the backdrop does not disturb it.
constexpr display::Color READING_GLASS{0x0E101A, 0.62};

} // namespace dialogs
