#pragma once

#include <string>

namespace data {

enum class ProjectileKind { Direct, Indirect, Guided, SelfGuided };

/// A row of projectiles.json: how a shot flies and the shape of its hit.
struct ProjectileInfo {
    std::string code;
    ProjectileKind kind = ProjectileKind::Direct; ///< CLASS
    bool multiTarget = false;                     ///< MULTITARGET: hurts everything in the radius, not one unit
    double damageRange = 0;                       ///< DMGRANGE, world units
    double piercing = 0;                          ///< PIERCING, metres of armour
    double force = 0;                             ///< FORCE: acceleration of the guided kinds
};

} // namespace data
