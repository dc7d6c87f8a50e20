#pragma once

#include "display/scene/Container.h"
#include "display/scene/Image.h"

#include <string_view>

namespace game {

/// The scale of the interface atlas's round widgets and unit icons, which are drawn at three times their size.
constexpr double SCALE_THIRD = 1.0 / 3;

/// How much larger the HUD is drawn, so that a finger can hit it on a small screen.
[[nodiscard]] double hudScale();

/// The same for the buttons in the top right corner, which also grow a little on a medium screen.
[[nodiscard]] double buttonPanelScale();

/// The scale at which a widget on the map keeps its size on the screen, whatever the zoom of its layer.
[[nodiscard]] double steadyScale(const display::DisplayObject& layer);

/// The visible area, in stage points.
[[nodiscard]] display::Rect screenRect();

/// The shortest move that brings a box inside an area. A box too large for it keeps its top left corner inside.
[[nodiscard]] display::Point shiftInto(const display::Rect& box, const display::Rect& area);

/// The shortest move that brings a box of the stage onto the screen and out from under the panels in its corners,
/// with a margin to both.
[[nodiscard]] display::Point shiftIntoView(const display::Rect& box, double margin);

/// The nearest point of the stage that lies on a whole pixel, where small pictures and text are sharp.
[[nodiscard]] display::Point snapToPixel(display::Point stagePoint);

/// Adds a region of the interface atlas with its top left corner, or with its centre, on the parent's origin.
display::Image& addPicture(display::Container& parent, std::string_view region, double scale);
display::Image& addCentered(display::Container& parent, std::string_view region, double scale);
/// The size of such a picture, in the parent's units.
[[nodiscard]] display::Point pictureSize(std::string_view region, double scale);

} // namespace game
