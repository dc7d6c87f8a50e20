#pragma once

#include "view/projectiles/Bullet.h"
#include "view/projectiles/Explosive.h"

namespace view {

/// Gives each shot of the world the view that its code asks for, from its launch to its impact.
class ProjectileViews {
public:
    explicit ProjectileViews(Effects& effects) : _effects(effects) {}

    void add(const world::Projectile& projectile);
    /// Plays the shot's impact.
    void remove(const world::Projectile& projectile);
    void update();

private:
    void launch(const world::Projectile& projectile, const ExplosiveLook& look);
    void launch(const world::Projectile& projectile, const BulletLook& look);
    static void launch(const world::Projectile&, const TankShellLook&) {}
    void land(const world::Projectile& projectile, const ExplosiveLook& look);
    void land(const world::Projectile& projectile, const BulletLook& look);
    void land(const world::Projectile& projectile, const TankShellLook& look);

    Effects& _effects;
    ObjectsPool<Explosive> _explosives;
    ObjectsPool<Bullet> _bullets;
};

} // namespace view
