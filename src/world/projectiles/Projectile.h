#pragma once

#include "base/Signal.h"
#include "data/tables/ProjectileInfo.h"
#include "world/geom/Position3D.h"

#include <memory>

namespace world {

class Unit;
struct KillRecord;

/// What a weapon puts into one shot, whichever way it flies.
struct Shot {
    const data::ProjectileInfo& info;
    std::shared_ptr<Unit> shooter;
    double damage = 0;
    double armorPiercing = 0;
    double radius = 0;
    int stunChance = 0; ///< percent
    bool manual = false;
    bool visible = true;
};

struct StraightFlight {
    Point3D from;
    Point3D to;
    double speed = 1;
    double expectedSeconds = 0;
    double delay = 0; ///< seconds of waiting at `from`
};

/// One shot in flight. The kinds supply the flight; every flight ends in exactly one hit, which may find nobody.
class Projectile {
public:
    static constexpr int CIVIL_KILL_PENALTY = 10;

    Projectile(const Projectile&) = delete;
    Projectile& operator=(const Projectile&) = delete;
    virtual ~Projectile() = default;

    void iteration(double deltaTime);

    [[nodiscard]] const data::ProjectileInfo& info() const { return _shot.info; }
    [[nodiscard]] const std::string& code() const { return _shot.info.code; }
    /// Its direction is that of the flight.
    [[nodiscard]] const Position3D& position() const { return _position; }
    [[nodiscard]] double elapsed() const { return _elapsed; }
    [[nodiscard]] double currentSpeed() const { return _speed; }
    /// From firing to impact as the weapon reckoned it; 0 for a guided missile.
    [[nodiscard]] double expectedFlightTime() const { return _expectedSeconds; }
    /// False for the share of a weapon's shots that is not drawn.
    [[nodiscard]] bool visible() const { return _shot.visible; }
    /// It has hit, and will be gone by the end of the step.
    [[nodiscard]] bool isSpent() const { return _spent; }

    /// Follows the world's `projectileRemove`.
    base::Signal<> removed;

protected:
    Projectile(Shot shot, const Position3D& position, double speed, double expectedSeconds = 0);

    /// Moves on; true on arrival, with the position at the point of impact.
    virtual bool fly(double deltaTime) = 0;

    Position3D _position;
    double _speed;

private:
    void hitTarget();
    void strike(Unit& victim);
    void countKill(const Unit& victim, KillRecord& record) const;
    [[nodiscard]] int killCategory() const;

    Shot _shot;
    double _expectedSeconds;
    double _elapsed = 0;
    bool _spent = false;
};

} // namespace world
