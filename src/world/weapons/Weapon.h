#pragma once

#include "base/Random.h"
#include "base/Signal.h"
#include "data/tables/Skills.h"
#include "data/tables/WeaponInfo.h"
#include "world/units/Target.h"

namespace world {

class Unit;

/// Prepare is the reload; Idle is loaded and waiting for a target.
enum class WeaponState { Idle, Prepare, Aiming, Fire };

/// A weapon's numbers once the player's skills and the deploy location have had their say.
struct WeaponStats {
    explicit WeaponStats(const data::WeaponInfo& info);

    void applySkills(const data::BoughtSkills& skills, int net);

    double range;
    double damage;
    double prepareTime;
    data::Bounds<int> queue;
    double aimTimeFactor = 1;
    double piercingFactor = 1; ///< on the weapon's choice of targets and on its shots alike
    double explosionFactor = 1;
    int criticalStrikeChance = 0; ///< percent
    int stunChance = 0;           ///< percent
    double visibilityMult;
    double visibilityTime;
    double vulnerability;
};

/// One gun, launcher or sensor of a unit: reload, wait, aim, fire, with one change of state in a step at most.
/// The kinds supply `fire`.
class Weapon {
public:
    Weapon(const data::WeaponInfo& info, Unit& unit);
    Weapon(const Weapon&) = delete;
    Weapon& operator=(const Weapon&) = delete;
    virtual ~Weapon() = default;

    void iteration(double deltaTime) {
        // Most weapons spend most steps waiting, with nothing to do.
        if (_state != WeaponState::Idle || _target || _reloadProgress < 1 || !_enabled || _mount.getAlpha() != 0)
            advance(deltaTime);
    }

    [[nodiscard]] const data::WeaponInfo& info() const { return _info; }
    [[nodiscard]] const std::string& code() const { return _info.code; }
    [[nodiscard]] Unit& unit() const { return _unit; }
    [[nodiscard]] WeaponState state() const { return _state; }
    [[nodiscard]] const WeaponStats& stats() const { return _stats; }
    [[nodiscard]] double range() const { return _stats.range; }
    [[nodiscard]] double armorPiercing() const { return _info.armorPiercing() * _stats.piercingFactor; }
    void applySkills(const data::BoughtSkills& skills, int net);
    void scaleRange(double factor) { _stats.range *= factor; }

    /// Still set when the weapon has gone idle because its target died or left.
    [[nodiscard]] const std::shared_ptr<Target>& target() const { return _target; }
    /// Range plays no part: a target stays valid however far it moves.
    [[nodiscard]] bool hasTarget() const { return _target && _target->isValidTarget(); }
    void setTarget(std::shared_ptr<Target> target);
    /// Replaces the time of the coming aim only.
    void setAimingTime(double seconds) { _aimingTime = seconds; }
    /// Seconds until the running burst is over.
    [[nodiscard]] double getEstimatedDelay() const;

    /// The mount in the unit's frame; its heading is the turret's.
    [[nodiscard]] const Position3D& position() const { return _mount; }
    void setPosition(const Position3D& mount) { _mount = mount; }
    /// The mount in the world. `levelled` leaves the unit's pitch out and swings the offset with the turret.
    [[nodiscard]] Position3D getAbsolutePosition(bool levelled = false) const;

    /// A disabled weapon finishes its reload, but neither aims nor fires.
    void setEnabled(bool enabled);
    /// Aimed by the player's hand, which the kill record tells.
    [[nodiscard]] bool manual() const { return _manual; }
    void setManual(bool manual) { _manual = manual; }

    void standDown() { setState(WeaponState::Idle); }
    /// Stands down and lets go of the target.
    void free();

protected:
    /// One step of firing, with a valid target and shots left.
    virtual void fire(double deltaTime) = 0;

    [[nodiscard]] base::Random& random() const;
    [[nodiscard]] int shotsLeft() const { return _shotsLeft; }
    /// Gives the shot's number in its burst.
    int spendShot();
    void dropBurst() { _shotsLeft = 0; }

    /// Seconds since the next shot fell due; negative while it is not due yet.
    double _carryOverTime = 0;

private:
    void advance(double deltaTime);
    void turnTurret(double deltaTime);
    void reload(double deltaTime);
    void aim(double deltaTime);
    void keepFiring(double deltaTime);
    void enterReload();
    void restartAim();
    void setState(WeaponState state);

    WeaponState _state = WeaponState::Prepare;
    bool _enabled = true;
    bool _manual = false;
    std::shared_ptr<Target> _target;
    double _reloadProgress = 1;
    Position3D _mount;
    const data::WeaponInfo& _info;
    Unit& _unit;
    WeaponStats _stats;
    double _aimProgress = 0;
    double _aimingTime = 0;
    int _shotsLeft = 0;
    int _shotNumber = 1;

public:
    base::Signal<> aiming;
    base::Signal<> idle;
    base::Signal<> noAmmo;
    base::Signal<bool> enabledChanged;
    /// A projectile has left; the number is its place in the burst, from 1.
    base::Signal<int> shot;
};

} // namespace world
