#pragma once

#include "display/scene/QuadBatch.h"
#include "levels/MapDescription.h"
#include "media/pictures/TexturesAsset.h"

#include <memory>

namespace view {

/// The still picture of a level's map, in the pixels of its art, as two batches from one setting atlas.
struct Tile {
    /// Pixels of the art for one map pixel.
    static constexpr double SCALE = 2.56;

    /// The ground layers, the roads and the flat decoration.
    std::unique_ptr<display::QuadBatch> backgroundImage;
    /// Buildings and raised decoration, which cover the ground units.
    std::unique_ptr<display::QuadBatch> environmentImage;
};

/// The setting must be loaded. Throws `base::Error` when it lacks one of the map's pictures.
[[nodiscard]] Tile drawMap(const levels::MapDescription& map, media::Atlas setting);

} // namespace view
