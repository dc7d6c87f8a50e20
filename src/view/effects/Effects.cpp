/*
 * Hands pooled clips, flashes and waves to the layers, and stamps the timed ones with the time of
 * the last `advanceTo`, from which later frames work out how far each has played.
 */
#include "view/effects/Effects.h"

namespace view {

void Effects::prepare() {
    _flashes.putAwayAll();
}

void Effects::advanceTo(double elapsed) {
    // Particles advance by a step, the clips and waves to an absolute time, so the step is taken
    // before `_elapsed` is overwritten.
    _particles.advanceTime(elapsed - _elapsed);
    _elapsed = elapsed;
    _clips.putAwayIf([elapsed](SpriteSheetClip& clip) { return clip.goTo(0, elapsed, Playback::Once); });
    _waves.putAwayIf([elapsed](ScoutSeeking& wave) { return wave.goTo(elapsed); });
}

void Effects::addAnimation(const ExplosionClip& explosion, display::Point point, Layer layer) {
    auto& clip = _clips.take(_layers[layer], [&] { return std::make_unique<SpriteSheetClip>(explosion.animation); });
    // A clip from the pool may have played another explosion, so the animation is set again here.
    clip.setAnimation(explosion.animation);
    clip.setPosition(point);
    clip.setStartTime(_elapsed);
}

void Effects::addMuzzleFlash(const data::MuzzleFlashInfo& flash, double angle, display::Point muzzle, Layer layer) {
    _flashes.take(_layers[layer]).init(flash, angle, muzzle);
}

void Effects::addScoutWave(display::Point scout, display::Point enemy) {
    _waves.take(_layers[Layer::Sfx]).launch(scout, enemy, _elapsed);
}

} // namespace view
