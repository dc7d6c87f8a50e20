#pragma once

#include "levels/MapDescription.h"

namespace view {

/// The pictures that draw a road network, placed in the road plane before it is turned. A junction or a turn is one
/// picture over several cells, anchored at the topmost cell of its leftmost column.
[[nodiscard]] std::vector<levels::MapPicture> generateImagesMap(const levels::RoadNetwork& roads);

} // namespace view
