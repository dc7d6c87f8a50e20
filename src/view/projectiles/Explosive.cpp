/*
 * Shows one shot at a time: init binds the view to a projectile, update moves picture, trail and
 * sound along, and burst plays the end and lets the projectile go. With a positive lead time the
 * blast sound starts from update, otherwise from burst. After burst there is no projectile, so
 * update must not run again before the next init.
 */
#include "view/projectiles/Explosive.h"

#include "view/Projection.h"
#include "world/projectiles/Projectile.h"

namespace view {
namespace {

/// A burst this high leaves the ground whole.
constexpr double AIR_BURST_HEIGHT = 0.2;

} // namespace

Explosive::Explosive(const ExplosiveLook& look, Effects& effects)
    : TransformableImage(look.sprite.animation), _effects(effects), _look(&look) {}

void Explosive::init(const world::Projectile& projectile, const ExplosiveLook& look) {
    _projectile = &projectile;
    _look = &look;
    _blastSoundStarted = false;
    setAnimation(look.sprite.animation);
    setVisible(false);
    _trail.attach(_effects.particles(), look.trail);
    _sound = playSound(look.launchSound, projectile.position());
}

void Explosive::update() {
    const world::Position3D& shot = _projectile->position();
    const display::Point point = Projection::toMap(shot);
    setVisible(Projection::isVisiblePoint(point));
    if (visible()) {
        fit(-angleOf(Projection::stepOf(shot.direction())), _look->sprite.size, point);
        _trail.emitAt(point);
    } else {
        _trail.pause();
    }
    soundApproach();
}

void Explosive::soundApproach() {
    const Blast& blast = _look->blast;
    // With a lead of 0.29 and an expected flight of 3 seconds, the approach begins once 2.71
    // seconds have elapsed.
    if (blast.leadSeconds <= 0 || _projectile->expectedFlightTime() - _projectile->elapsed() > blast.leadSeconds)
        return;
    // The flag starts the blast once per shot; later frames only adjust its pan.
    if (!std::exchange(_blastSoundStarted, true))
        _sound = playSound(blast.sound, _projectile->position());
    if (_sound)
        _sound->setSoundTransform({blast.sound.volume, stereoPan(_projectile->position())});
}

void Explosive::burst() {
    const Blast& blast = _look->blast;
    // Copies the impact point, so that nothing below needs the projectile.
    const world::Point3D impact = std::exchange(_projectile, nullptr)->position();
    const display::Point point = Projection::toMap(impact);
    _trail.detach();
    _effects.addAnimation(*blast.clip, point, blast.layer);
    _effects.tremor().start();
    // Without a lead, _sound still holds the launch sound, which is stopped before the blast
    // plays.
    if (blast.leadSeconds <= 0) {
        stopSound(_sound);
        playSound(blast.sound, impact);
    }
    _sound.reset();
    if (blast.crack && _effects.cracks().needAddCrack() && impact.z < AIR_BURST_HEIGHT)
        _effects.cracks().addCrack(point, *blast.crack);
}

} // namespace view
