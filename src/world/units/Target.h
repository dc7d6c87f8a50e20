#pragma once

#include "world/paths/IPath.h"

namespace world {

class Unit;

/// Anything that has a position and may move along a path: a unit, or the aim point of a strike.
class Target {
public:
    explicit Target(const Position3D& position = {}) : _position(position) {}
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    virtual ~Target() = default;

    /// Moves along the path while active; time passes either way.
    virtual void iteration(double deltaTime);

    /// No path stops the motion. `moveByPath(0)` then puts a target that has a speed on its new path.
    void setPath(PathPtr path, double distanceFromStart = 0);
    void moveByPath(double deltaTime);
    void setSpeed(double speed) { _currentSpeed = speed; }
    void setPosition(const Position3D& position) { _position = position; }

    /// Where the target will be after some seconds, to lead a shot.
    [[nodiscard]] virtual Position3D getFuturePosition(double deltaTime);

    void enable() { _active = true; }
    void disable() { _active = false; }
    [[nodiscard]] bool isActive() const { return _active; }
    /// Whether a weapon may keep aiming at it.
    [[nodiscard]] virtual bool isValidTarget() const { return _active; }
    /// Null for a plain aim point.
    [[nodiscard]] virtual Unit* asUnit() { return nullptr; }

    [[nodiscard]] const Position3D& position() const { return _position; }
    [[nodiscard]] const IPath* path() const { return _path.get(); }
    [[nodiscard]] double distanceFromStart() const { return _distanceFromStart; }
    [[nodiscard]] double currentSpeed() const { return _currentSpeed; }
    [[nodiscard]] double elapsedTime() const { return _elapsedTime; }

    /// Launchers that are locking on; their views keep this count.
    int locking = 0;
    /// Self-guided missiles on their way here.
    int locked = 0;

protected:
    [[nodiscard]] bool isAtPathEnd() const { return _path && _distanceFromStart >= _path->length(); }
    void face(const Point3D& point) { _position.setDirectionByPoint(point); }

private:
    Position3D _position;
    PathPtr _path;
    double _distanceFromStart = 0;
    double _currentSpeed = 0;
    double _elapsedTime = 0;
    bool _active = true;
    bool _endReached = false;
};

} // namespace world
