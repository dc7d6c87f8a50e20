#pragma once

#include "world/projectiles/Projectile.h"
#include "world/weapons/Ballistics.h"
#include "world/weapons/Weapon.h"

namespace world {

/// A weapon that fires projectiles. Shots keep to the rate of fire whatever the length of a step: each is advanced at
/// once by the time since it fell due.
class ProjectileWeapon : public Weapon {
public:
    using Weapon::Weapon;

protected:
    /// Once in each step in which shots leave.
    virtual void takeAim() {}
    /// Null when the target is out of reach, which ends the burst.
    [[nodiscard]] virtual std::unique_ptr<Projectile> createProjectile(Shot shot) = 0;

    [[nodiscard]] Point3D scatter(Point3D point, double distance) const;
    [[nodiscard]] bool drawVisibility() const;

private:
    void fire(double deltaTime) final;
    [[nodiscard]] Shot loadShot() const;
};

/// Straight shots that lead their target and scatter with distance.
class WeaponDirect final : public ProjectileWeapon {
public:
    using ProjectileWeapon::ProjectileWeapon;

private:
    void takeAim() override;
    [[nodiscard]] std::unique_ptr<Projectile> createProjectile(Shot shot) override;

    StraightFlight _flight;
};

/// Shells lobbed at the point where the target will be.
class WeaponIndirect final : public ProjectileWeapon {
public:
    using ProjectileWeapon::ProjectileWeapon;

private:
    [[nodiscard]] std::unique_ptr<Projectile> createProjectile(Shot shot) override;
    [[nodiscard]] std::optional<BallisticSolution> solve(const Point3D& to) const;
};

/// Missiles that follow their target.
class WeaponGuided final : public ProjectileWeapon {
public:
    using ProjectileWeapon::ProjectileWeapon;

private:
    [[nodiscard]] std::unique_ptr<Projectile> createProjectile(Shot shot) override;
};

/// Fire from a battery beyond the field: shots come down from the east after a delay.
class WeaponAir final : public ProjectileWeapon {
public:
    using ProjectileWeapon::ProjectileWeapon;

private:
    void takeAim() override;
    [[nodiscard]] std::unique_ptr<Projectile> createProjectile(Shot shot) override;

    StraightFlight _flight;
};

/// Fires nothing, but marks its target for the other weapons.
class WeaponDetector final : public Weapon {
public:
    using Weapon::Weapon;

private:
    void fire(double deltaTime) override;
};

} // namespace world
