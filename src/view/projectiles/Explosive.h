#pragma once

#include "view/effects/Effects.h"
#include "view/particles/Plume.h"
#include "view/projectiles/ProjectileLooks.h"

namespace world {
class Projectile;
}

namespace view {

/// A shell, rocket or bomb in flight, with its trail and its sounds. One object serves many shots in turn.
class Explosive : public TransformableImage {
public:
    Explosive(const ExplosiveLook& look, Effects& effects);

    void init(const world::Projectile& projectile, const ExplosiveLook& look);
    void update();
    /// Ends the shot with its blast.
    void burst();

    [[nodiscard]] const world::Projectile* projectile() const { return _projectile; }

private:
    void soundApproach();

    Effects& _effects;
    const ExplosiveLook* _look;
    const world::Projectile* _projectile = nullptr;
    Plume _trail;
    /// The launch, or the blast once it has started ahead of the impact.
    media::SoundHandle _sound;
    bool _blastSoundStarted = false;
};

} // namespace view
