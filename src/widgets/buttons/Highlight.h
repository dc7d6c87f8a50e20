#pragma once

#include "display/scene/Container.h"

namespace widgets {

/// Makes something feel like a button: it gets the hand cursor, and `area` lights up while the pointer is on it.
void addHighlight(display::Container& button, const display::Rect& area);

} // namespace widgets
