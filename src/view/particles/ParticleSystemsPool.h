#pragma once

#include "display/particles/ParticleSystem.h"
#include "display/scene/Container.h"
#include "view/particles/ParticleStyle.h"

#include <vector>

namespace view {

/// One particle system for each style that a battle uses, however many emitters feed it. They stand in one layer and
/// end with it. An idle system is neither advanced nor drawn, and wakes as soon as one of its emitters starts again.
class ParticleSystemsPool {
public:
    explicit ParticleSystemsPool(display::Container& layer) : _layer(layer) {}

    [[nodiscard]] display::ParticleSystem& getPS(const ParticleStyle& style);
    void advanceTime(double seconds);

private:
    struct Entry {
        ParticleStyle style;
        display::ParticleSystem* system;
    };

    display::Container& _layer;
    std::vector<Entry> _systems;
};

} // namespace view
