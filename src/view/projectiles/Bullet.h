#pragma once

#include "view/animations/GameImage.h"
#include "view/projectiles/ProjectileLooks.h"

namespace world {
class Projectile;
}

namespace view {

/// A tracer. It shows only once the shot has flown its length, so that it never sticks out behind the muzzle.
class Bullet : public GameImage {
public:
    Bullet() : GameImage(BulletLook::ANIMATION) {}

    void init(const world::Projectile& projectile, const BulletLook& look);
    void update();

    [[nodiscard]] const world::Projectile* projectile() const { return _projectile; }

private:
    const world::Projectile* _projectile = nullptr;
    double _traceLength = 0;
};

} // namespace view
