/*
 * Supplies the flight for each kind of projectile: a straight line, a ballistic arc, a chase and a
 * climb followed by a dive. Each fly() moves the shared _position by one step and returns true on
 * arrival, after putting the position exactly on the target point, because the base class centres
 * the blast there. The two guided kinds share accelerate() and steer() and read the target's
 * position anew in each step.
 */
#include "world/projectiles/ProjectileKinds.h"

#include <algorithm>

namespace world {

namespace {

constexpr double MISSILE_LAUNCH_SPEED = 5;
/// The climb ends once the target lies within this angle of the vertical.
constexpr double DIVE_ANGLE = base::toRadians(40);

} // namespace

ProjectileDirect::ProjectileDirect(Shot shot, const StraightFlight& flight)
    : Projectile(std::move(shot), Position3D(flight.from), flight.speed, flight.expectedSeconds),
      _targetPoint(flight.to), _delay(flight.delay),
      // Arrival is judged on the ground plane, so a shot straight up or down is there at once.
      _distanceLeft(flight.from.distanceSquareTo(flight.to) > 0 ? flight.from.distanceCubicTo(flight.to) : 0) {
    _position.setDirectionByPoint(_targetPoint);
}

bool ProjectileDirect::fly(double deltaTime) {
    // The base class has already added this step to elapsed(), so with a delay of 0 the shot moves
    // in its very first step.
    if (elapsed() < _delay)
        return false;
    const double step = _speed * deltaTime;
    _distanceLeft -= step;
    // With 25 left and steps of 10, the remainder runs 15, 5, -5; the third step would overshoot
    // and lands on the target point instead.
    const bool arrived = _distanceLeft <= 0;
    _position.moveTo(arrived ? _targetPoint : _position + _position.direction() * step);
    return arrived;
}

ProjectileIndirect::ProjectileIndirect(Shot shot, const Position3D& from, const Point3D& to,
                                       const BallisticSolution& solution)
    : Projectile(std::move(shot), from, solution.speed, solution.seconds), _targetPoint(to) {
    // The check keeps a shot at its own position from dividing by zero. The vector's z is then
    // replaced by the vertical launch speed.
    if (const double distance = from.distanceCubicTo(to); distance > 0) {
        _velocity = (to - from) * (solution.speed * std::cos(solution.angle) / distance);
        _velocity.z = solution.speed * std::sin(solution.angle);
    }
}

bool ProjectileIndirect::fly(double deltaTime) {
    _position.moveTo(_position + _velocity * deltaTime);
    _position.setDirectionByPoint(_position + _velocity);
    _velocity.z -= GRAVITY * deltaTime;
    // Only a falling shot can arrive, otherwise one fired from below the target's height would
    // land as it leaves. A target at height -2 is reached once the arc is down to 0.
    const bool arrived = _velocity.z < 0 && _position.z <= std::max(_targetPoint.z, 0.0);
    if (arrived)
        _position.moveTo(_targetPoint);
    return arrived;
}

ProjectileGuided::ProjectileGuided(Shot shot, const Position3D& from, std::shared_ptr<Target> target, double maxSpeed)
    : Projectile(std::move(shot), from, MISSILE_LAUNCH_SPEED), _target(std::move(target)), _maxSpeed(maxSpeed) {
    _position.setDirectionByPoint(_target->position());
}

void ProjectileGuided::accelerate(double deltaTime) {
    // `force` is the speed gained per second: at 20, the launch speed of 5 becomes 7 after 0.1
    // seconds.
    if (_speed < _maxSpeed)
        _speed += deltaTime * info().force;
}

bool ProjectileGuided::steer(const Point3D& steeringPoint, double deltaTime, bool mayHit) {
    _position.setDirectionByPoint(steeringPoint);
    const Point3D step = _position.direction() * (_speed * deltaTime);
    const Point3D rest = _target->position() - _position;
    // The step has to cover the remaining distance on all three axes: a step of (3, 4, 0) reaches
    // a target (2, 3, 0) away, but not one (2, 5, 0) away.
    const bool arrived = mayHit && std::abs(step.x) >= std::abs(rest.x) && std::abs(step.y) >= std::abs(rest.y) &&
                         std::abs(step.z) >= std::abs(rest.z);
    _position.moveTo(arrived ? _target->position().point() : _position + step);
    return arrived;
}

bool ProjectileGuided::fly(double deltaTime) {
    accelerate(deltaTime);
    return steer(_target->position(), deltaTime, true);
}

ProjectileSelfGuided::ProjectileSelfGuided(Shot shot, const Position3D& from, std::shared_ptr<Target> target,
                                           double maxSpeed)
    : ProjectileGuided(std::move(shot), from, std::move(target), maxSpeed) {
    // Counts this missile on the target until fly() reports arrival and takes it off again.
    ++_target->locked;
}

bool ProjectileSelfGuided::fly(double deltaTime) {
    accelerate(deltaTime);
    const Point3D& goal = _target->position();
    const double change = _speed * deltaTime;
    // The missile steers at a point above or below the target that rises by one step's travel
    // while climbing and sinks to the target's own height while diving.
    _steeringHeight = _diving ? std::max(_steeringHeight - change, goal.z) : _steeringHeight + change;
    // Once set, the dive is never called off. At 30 across and 40 in height the angle is about 37
    // degrees and the dive begins; at 40 and 40 it is 45 and the climb goes on. Until then steer()
    // may not hit.
    _diving = _diving || std::atan2(_position.distanceSquareTo(goal), std::abs(goal.z - _position.z)) < DIVE_ANGLE;
    const bool arrived = steer({goal.x, goal.y, _steeringHeight}, deltaTime, _diving);
    if (arrived)
        --_target->locked;
    return arrived;
}

} // namespace world
