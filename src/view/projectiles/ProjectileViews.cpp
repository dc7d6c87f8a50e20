/*
 * Turns the launch and the impact of a projectile into views and effects. Both add and remove look
 * up the projectile's code and visit the look found, so the look's type picks the matching launch
 * or land overload; a code without an entry is passed over in both. Explosives and bullets come
 * from pools and go back to them on landing, and update moves those in use.
 */
#include "view/projectiles/ProjectileViews.h"

#include "view/Projection.h"
#include "world/projectiles/Projectile.h"

namespace view {

void ProjectileViews::add(const world::Projectile& projectile) {
    if (const ProjectileLook* entry = findProjectileLook(projectile.code()))
        std::visit([&, this](const auto& look) { this->launch(projectile, look); }, entry->look);
}

// The projectile must still exist here, because landing reads its position and compares its
// address.
void ProjectileViews::remove(const world::Projectile& projectile) {
    if (const ProjectileLook* entry = findProjectileLook(projectile.code()))
        std::visit([&](const auto& look) { land(projectile, look); }, entry->look);
}

void ProjectileViews::update() {
    for (Explosive* explosive : _explosives.inUse())
        explosive->update();
    for (Bullet* bullet : _bullets.inUse())
        bullet->update();
}

void ProjectileViews::launch(const world::Projectile& projectile, const ExplosiveLook& look) {
    // Runs when the pool needs a new object. A reused one may carry another shot's look, so init
    // sets the look again.
    const auto make = [&] { return std::make_unique<Explosive>(look, _effects); };
    _explosives.take(_effects.layers()[Layer::SfxDynamic], make).init(projectile, look);
}

void ProjectileViews::launch(const world::Projectile& projectile, const BulletLook& look) {
    _bullets.take(_effects.layers()[Layer::SfxDynamic]).init(projectile, look);
}

void ProjectileViews::land(const world::Projectile& projectile, const ExplosiveLook&) {
    _explosives.putAwayIf([&](Explosive& explosive) {
        if (explosive.projectile() != &projectile)
            return false;
        // Must come before the object goes back to the pool, as it still needs the projectile.
        explosive.burst();
        return true;
    });
}

void ProjectileViews::land(const world::Projectile& projectile, const BulletLook& look) {
    _bullets.putAwayIf([&](const Bullet& bullet) { return bullet.projectile() == &projectile; });
    if (look.impact)
        _effects.addAnimation(*look.impact, Projection::toMap(projectile.position()));
}

// Launching such a shell created no view, so there is nothing to put away.
void ProjectileViews::land(const world::Projectile& projectile, const TankShellLook&) {
    _effects.tremor().start();
    playSound(TankShellLook::IMPACT, projectile.position());
}

} // namespace view
