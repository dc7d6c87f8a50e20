#pragma once

#include "display/scene/Image.h"
#include "display/scene/QuadBatch.h"
#include "levels/MapDescription.h"
#include "media/pictures/TexturesAsset.h"

#include <memory>

namespace view {

/// The still picture of a level's map, as two batches from one setting atlas, scaled to map pixels. Their pictures
/// would fill the screen several times over in each frame, so each batch is drawn from one flattened copy.
struct Tile {
    /// The ground layers, the roads and the flat decoration. It is opaque.
    std::unique_ptr<display::QuadBatch> backgroundImage;
    /// Buildings and raised decoration, which cover the ground units.
    std::unique_ptr<display::QuadBatch> environmentImage;
};

/// Copies an image that is placed in map pixels onto the ground, for the rest of the battle.
void stamp(display::QuadBatch& ground, const display::Image& image);

/// The setting must be loaded. Throws `base::Error` when it lacks one of the map's pictures.
[[nodiscard]] Tile drawMap(const levels::MapDescription& map, media::Atlas setting);

} // namespace view
