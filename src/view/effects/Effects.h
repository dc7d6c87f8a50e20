#pragma once

#include "view/Layers.h"
#include "view/ObjectsPool.h"
#include "view/animations/Explosions.h"
#include "view/animations/SpriteSheetClip.h"
#include "view/effects/Cracks.h"
#include "view/effects/MuzzleFlash.h"
#include "view/effects/ScoutSeeking.h"
#include "view/effects/Tremor.h"
#include "view/particles/ParticleSystemsPool.h"

namespace view {

/// What the views of units, weapons and shots set off and then forget: it plays out here, on the battle's clock, and
/// ends with the battle at the latest.
class Effects {
public:
    explicit Effects(Layers& layers) : _layers(layers), _particles(layers[Layer::Sfx]) {}

    /// Puts the flashes of the last frame away.
    void prepare();
    /// Brings everything to this time of the battle.
    void advanceTo(double elapsed);

    void addAnimation(const ExplosionClip& explosion, display::Point point, Layer layer = Layer::SfxDynamic);
    void addMuzzleFlash(const data::MuzzleFlashInfo& flash, double angle, display::Point muzzle, Layer layer);
    void addScoutWave(display::Point scout, display::Point enemy);

    [[nodiscard]] Layers& layers() { return _layers; }
    [[nodiscard]] ParticleSystemsPool& particles() { return _particles; }
    [[nodiscard]] Cracks& cracks() { return _cracks; }
    [[nodiscard]] Tremor& tremor() { return _tremor; }
    /// The battle's time at the last frame.
    [[nodiscard]] double elapsed() const { return _elapsed; }

private:
    Layers& _layers;
    ParticleSystemsPool _particles;
    Cracks _cracks;
    Tremor _tremor;
    ObjectsPool<SpriteSheetClip> _clips;
    ObjectsPool<MuzzleFlash> _flashes;
    ObjectsPool<ScoutSeeking> _waves;
    double _elapsed = 0;
};

} // namespace view
