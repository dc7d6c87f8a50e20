/*
 * Caches the clipped picture in a container of its own and gathers the cracks in a batch above it,
 * so a new crack leaves the cached copy as it is.
 */
#include "view/map/Ground.h"

namespace view {

Ground::Ground(std::unique_ptr<display::DisplayObject> picture, const display::Rect& area) {
    auto& flattened = add<display::Container>();
    auto& cut = flattened.add<display::Container>();
    cut.addChild(std::move(picture));
    cut.setScrollRect(area);
    flattened.setCacheAsBitmap(true, {.opaque = true});
    _cracks = &add<display::QuadBatch>();
}

void Ground::addCrack(const display::Image& crack) {
    _cracks->addImage(crack);
}

} // namespace view
