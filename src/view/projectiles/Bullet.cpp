/*
 * Aims and stretches one picture at launch, then has it follow its shot on each update; init has
 * to come first, because update reads the projectile it stores.
 */
#include "view/projectiles/Bullet.h"

#include "view/Projection.h"
#include "world/projectiles/Projectile.h"

namespace view {

void Bullet::init(const world::Projectile& projectile, const BulletLook& look) {
    _projectile = &projectile;
    _traceLength = look.traceLength;
    const display::Point trace = Projection::stepOf(projectile.position().direction() * _traceLength);
    setRotation(angleOf(trace));
    // A trace 24 long on a texture 48 wide gives a scale of 0.5.
    setScaleX(trace.length() / texture().width());
    setVisible(false);
}

void Bullet::update() {
    setPosition(Projection::toMap(_projectile->position()));
    const bool clearOfMuzzle = _projectile->currentSpeed() * _projectile->elapsed() > _traceLength;
    setVisible(clearOfMuzzle && Projection::isVisiblePoint(position()));
}

} // namespace view
