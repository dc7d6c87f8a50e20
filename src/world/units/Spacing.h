#pragma once

#include "data/tables/UnitInfo.h"
#include "world/geom/Dimensions.h"

#include <memory>
#include <optional>

namespace world {

class Unit;

/// Keeps a vehicle from driving into the one ahead, by looking twice a second and limiting its speed.
class Spacing {
public:
    explicit Spacing(const data::Footprint& footprint) : _dimensions(footprint.bow, footprint.stern, footprint.width) {}

    void iteration(Unit& vehicle, double deltaTime);

    /// The unit found ahead at the last look.
    [[nodiscard]] std::shared_ptr<const Unit> collisionUnit() const { return _blocker.lock(); }

private:
    [[nodiscard]] std::optional<double> findSpeedLimit(const Unit& vehicle);
    [[nodiscard]] double freeSpace(const Unit& vehicle, const Unit& other) const;

    Dimensions _dimensions;
    double _clock = 0;
    std::weak_ptr<const Unit> _blocker;
};

} // namespace world
