/*
 * Moves a target along its path by its speed, and counts elapsed time whether or not it is active.
 */
#include "world/units/Target.h"

namespace world {

namespace {

constexpr double STANDSTILL_SPEED = 0.0001;

} // namespace

void Target::iteration(double deltaTime) {
    if (_active)
        moveByPath(deltaTime);
    _elapsedTime += deltaTime;
}

void Target::setPath(PathPtr path, double distanceFromStart) {
    _path = std::move(path);
    _distanceFromStart = distanceFromStart;
    _endReached = false;
}

void Target::moveByPath(double deltaTime) {
    if (!_path || _currentSpeed <= STANDSTILL_SPEED)
        return;
    // The qualified call bypasses overrides. It must come before the distance changes, because it
    // adds this step itself: from 10 at speed 4, half a second gives the point at 12.
    _position = Target::getFuturePosition(deltaTime);
    _distanceFromStart += _currentSpeed * deltaTime;
}

Position3D Target::getFuturePosition(double deltaTime) {
    if (!_path || _endReached)
        return _position;
    _endReached = isAtPathEnd();
    return _path->getPoint(_distanceFromStart + _currentSpeed * deltaTime);
}

} // namespace world
