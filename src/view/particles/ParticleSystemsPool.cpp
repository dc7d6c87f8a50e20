/*
 * Finds or creates the system for a style and steps them all; the layer owns the systems, and the
 * entries only point at them.
 */
#include "view/particles/ParticleSystemsPool.h"

#include "media/pictures/TexturesAsset.h"

namespace view {

display::ParticleSystem& ParticleSystemsPool::getPS(const ParticleStyle& style) {
    for (const Entry& entry : _systems)
        if (entry.style == style)
            return *entry.system;
    auto& system = _layer.add<display::ParticleSystem>(media::gameTexture(style.kind->region), style.config());
    _systems.push_back({style, &system});
    return system;
}

void ParticleSystemsPool::advanceTime(double seconds) {
    for (const Entry& entry : _systems) {
        if (!entry.system->finished())
            entry.system->advanceTime(seconds);
        // Asked again after the step, so a system that finishes in this frame is hidden in it too.
        entry.system->setVisible(!entry.system->finished());
    }
}

} // namespace view
