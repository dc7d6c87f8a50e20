#pragma once

#include "base/Signal.h"
#include "world/Events.h"
#include "world/paths/DeathPath.h"
#include "world/specialskills/ISpecialSkill.h"
#include "world/units/Carrier.h"
#include "world/units/Spacing.h"
#include "world/units/SpeedSchedule.h"
#include "world/units/Target.h"
#include "world/units/UnitTraits.h"
#include "world/weapons/Weapon.h"

#include <array>

namespace world {

class Location;
class World;

using data::Side;

enum class SpeedReason { Shooting, Collision, Spawn, Repair };

/// A combatant: one row of the units table, alive on the field. Unit.cpp holds its life and motion, UnitCombat.cpp
/// its weapons and what hits do to it.
///
/// Units are shared, because shots and weapons remember a unit after it has left. Leaving (`isInWorld` turns false)
/// drops its links to others and ends its steps; its state stays readable.
class Unit : public Target, public std::enable_shared_from_this<Unit> {
public:
    static constexpr int HEALTH_QUANTIZER = 20;

    /// Use Factory::CreateUnit.
    Unit(World& world, const data::UnitInfo& info, const Position3D& position, Side side, const UnitTraits& traits);
    ~Unit() override;

    void iteration(double deltaTime) override;

    // Identity
    [[nodiscard]] const data::UnitInfo& info() const { return _info; }
    [[nodiscard]] const std::string& code() const { return _info.code; }
    [[nodiscard]] data::UnitKind kind() const { return _info.kind; }
    [[nodiscard]] Side side() const { return _side; }
    /// The net whose bought skills apply to it; 0 for none.
    [[nodiscard]] int skill() const { return _net; }
    [[nodiscard]] bool air() const { return _traits.air; }
    [[nodiscard]] bool seekable() const { return _traits.seekable; }
    [[nodiscard]] World& world() const { return _world; }
    [[nodiscard]] bool isInWorld() const { return _inWorld; }
    [[nodiscard]] bool inBounds() const;
    [[nodiscard]] Location* location() const { return _location; }
    void setLocation(Location* location) { _location = location; }
    [[nodiscard]] Unit* asUnit() override { return this; }
    [[nodiscard]] bool isValidTarget() const override { return isActive() && isLive() && inBounds(); }

    // Health and death
    [[nodiscard]] double health() const { return _health; }
    [[nodiscard]] double maxHealth() const { return _maxHealth; }
    [[nodiscard]] double relativeHealth() const { return _health / _maxHealth; }
    [[nodiscard]] bool isLive() const { return _health > 0; }
    /// Clamped; reaching 0 kills.
    void setHealth(double value);
    void setDefaultHealth(double value) { _health = _maxHealth = value; }
    [[nodiscard]] double deathElapsedTime() const { return elapsedTime() - _deathTime; }
    /// 1 when the body leaves the world.
    [[nodiscard]] double relativeDeathElapsedTime() const { return deathElapsedTime() / _traits.removalSeconds; }
    /// 1 when the slide or the fall is over.
    [[nodiscard]] double relativeInertialElapsedTime() const;
    /// The turn that a falling aircraft has gathered.
    [[nodiscard]] double spinZ() const { return _spinZ; }

    // Speed. A changed limit takes effect with the next `setDefaultSpeed()`.
    void setDefaultSpeed(double speed);
    void setDefaultSpeed();
    [[nodiscard]] double getDefaultSpeed() const;
    void setSpeedLimit(double speed, SpeedReason reason) { _speedLimits[static_cast<std::size_t>(reason)] = speed; }
    void unsetSpeedLimit(SpeedReason reason) { setSpeedLimit(base::INFINITE, reason); }
    /// Stands still from the first hold to the last release; one unit can take part in several repairs.
    void holdForRepair();
    void releaseFromRepair();
    void setSpeedSchedule(std::optional<SpeedSchedule> schedule) { _speedSchedule = std::move(schedule); }
    /// Null for a unit without a footprint.
    [[nodiscard]] const Spacing* spacing() const { return _spacing ? &*_spacing : nullptr; }
    [[nodiscard]] Position3D getFuturePosition(double deltaTime) override;

    // Weapons
    /// Applies the player's skills to the new weapon.
    Weapon& addWeapon(const data::WeaponInfo& info);
    /// Only before the unit joins the world.
    void removeWeapons() { _weapons.clear(); }
    [[nodiscard]] const std::vector<std::unique_ptr<Weapon>>& getWeapons() const { return _weapons; }
    /// The turret weapon, or null.
    [[nodiscard]] const Weapon* gun() const;
    [[nodiscard]] bool autoCaptureTarget() const { return _autoCaptureTarget; }
    /// False while it stands to aim, fire or reload.
    [[nodiscard]] bool idle() const { return _idle; }
    void setManualAimMode(bool manual);

    // Being shot at
    void hit(double damage, double armorPiercing);
    /// `skippedTime` is what a forced wave cut out of the battle.
    void heal(double deltaTime, double skippedTime = 0);
    [[nodiscard]] double armor() const { return _armor; }
    void addArmor(double metres) { _armor += metres; }
    /// A percentage that shortens the wait for healing and quickens it.
    void scaleCuringFactor(double factor) { _curingFactor *= factor; }
    /// The factor on the range at which others find it.
    [[nodiscard]] double visibility() const { return _visibility; }
    [[nodiscard]] double vulnerability() const { return _vulnerability; }
    /// A recon mark. Its effect on visibility compounds with that of marks still running.
    void mark(double visibilityFactor, double seconds, double vulnerability);
    [[nodiscard]] bool isSpotted() const { return _visibilityTime > 0; }
    /// The money for the kill before the player's skills, passengers included.
    [[nodiscard]] int bonus() const { return _info.bonus + (_carrier ? _carrier->bonus() : 0); }

    // Passengers and special skills
    /// Makes a unit whose row has SPAWN a working carrier.
    void setSpawnPaths(std::shared_ptr<const PathList> lanes);
    [[nodiscard]] int restSpawnUnits() const { return _carrier ? _carrier->passengers() : 0; }
    void applySpecialSkill(std::unique_ptr<ISpecialSkill> skill) { _specialSkills.push_back(std::move(skill)); }
    [[nodiscard]] bool hasSpecialSkill(data::SpecialSkillKind code) const;

protected:
    /// For the strikes: fires on the move, only at the targets that it is given, with the skills of `net`.
    void followOrdersOnly(int net);

private:
    friend class World;

    void free();
    void stepAlive(double deltaTime);
    void stepDead(double deltaTime);
    void stepWeapons(double deltaTime);
    void stepMark(double deltaTime);
    void die();
    void startDeathMotion();
    void setIdle(bool idle);
    [[nodiscard]] bool wantsTarget(const Weapon& weapon, double deltaTime) const;
    void searchTarget(Weapon& weapon);
    [[nodiscard]] Side enemySide() const;

    // What every search reads comes first, to lie close to the position.
    double _health;
    double _visibility;
    double _armor;
    std::optional<Spacing> _spacing;

    World& _world;
    const data::UnitInfo& _info;
    Location* _location = nullptr;
    Side _side;
    int _net;
    int _healthLevel = HEALTH_QUANTIZER;
    int _repairHolds = 0;
    bool _inWorld = false;
    bool _hasStepped = false;
    bool _idle = true;
    bool _autoCaptureTarget = true;
    bool _moveShot;
    UnitTraits _traits;
    double _maxHealth;
    double _visibilityTime = 0;
    double _vulnerability = 1;
    std::vector<std::unique_ptr<Weapon>> _weapons;
    std::optional<Carrier> _carrier;
    std::optional<SpeedSchedule> _speedSchedule;
    std::vector<std::unique_ptr<ISpecialSkill>> _specialSkills;
    double _defaultSpeed = 0;
    std::array<double, 4> _speedLimits{base::INFINITE, base::INFINITE, base::INFINITE, base::INFINITE};
    double _curingFactor = 1;
    double _lastDamageTime = 0;
    double _deathTime = 0;
    double _spinZ = 0;
    std::optional<DeathPath> _deathPath;

public:
    base::Signal<> firstIteration;
    /// At the start of each of its steps, dead or alive, with the step's length.
    base::Signal<double> stepped;
    /// Its health crossed one of HEALTH_QUANTIZER levels.
    base::Signal<> healthChanged;
    /// These two follow the world's `unitDeath` and `unitRemove`.
    base::Signal<> death;
    base::Signal<> removed;
    /// A weapon took this unit as its target.
    base::Signal<Unit&> spot;
    /// A recon unit chose this unit to mark.
    base::Signal<Unit&> marked;
    base::Signal<const KillRecord&> kill;
};

} // namespace world
