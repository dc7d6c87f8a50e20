#pragma once

#include "display/scene/Container.h"

#include <string_view>

namespace view {

/// From the bottom up.
enum class Layer {
    Background,        ///< ground, roads, flat decoration and cracks
    BackgroundDynamic, ///< markers, range circles and shadows
    Die,               ///< fallen soldiers
    Burn,              ///< wrecks
    GroundUnits,       ///< in order of depth
    Environment,       ///< buildings and raised decoration
    Sfx,               ///< particles and the recon wave
    SfxDynamic,        ///< shots, flashes and explosions
    Air,               ///< aircraft and air bursts
    Labels,            ///< the money of a kill
    Default,           ///< never drawn
};

/// The layer that the weapons table calls so. Throws `base::Error` for an unknown name.
[[nodiscard]] Layer layerNamed(std::string_view name);

/// The battlefield's stack of layers, all in map pixels. To the pointer it is one flat target as large as the map.
class Layers : public display::Container {
public:
    Layers();

    [[nodiscard]] display::Container& operator[](Layer layer) const {
        return static_cast<display::Container&>(childAt(static_cast<std::size_t>(layer)));
    }
};

} // namespace view
