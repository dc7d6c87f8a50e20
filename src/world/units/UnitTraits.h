#pragma once

#include "data/tables/UnitInfo.h"

namespace world {

/// What sets one kind of unit apart, beyond its row of the units table.
struct UnitTraits {
    bool inertial = false; ///< slides or falls after its death
    double inertialSeconds = 1;
    double removalSeconds = 5; ///< from death to removal
    bool seekable = false;     ///< guided weapons show their lock on it
    bool healsItself = false;
    bool air = false;
    double spinSpeed = 0; ///< radians a second while it falls
    bool alwaysTurret = false;
    bool marksTargets = false; ///< picks a random enemy that nobody has marked, not the best match for its weapon
};

[[nodiscard]] constexpr UnitTraits traitsOf(data::UnitKind kind) {
    using enum data::UnitKind;
    switch (kind) {
    case UsaVehicle: return {.inertial = true, .removalSeconds = 3, .seekable = true, .healsItself = true};
    case UsaInfantry: return {.healsItself = true};
    case UsaInteligence: return {.healsItself = true, .marksTargets = true};
    case Helicopter:
        return {.inertial = true,
                .inertialSeconds = 4,
                .removalSeconds = 4,
                .healsItself = true,
                .air = true,
                .spinSpeed = -4};
    case TerroristTank: return {.inertial = true, .removalSeconds = 3, .seekable = true, .alwaysTurret = true};
    case TerroristVehicle: return {.inertial = true, .removalSeconds = 3, .seekable = true};
    case TerroristInfantry:
    case Plain: break;
    }
    return {};
}

} // namespace world
