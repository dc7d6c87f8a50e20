#pragma once

#include "world/geom/Point3D.h"

/// The plain data that the signals of a battle carry.
namespace world {

class Unit;

/// What one shot of the player's side killed.
struct KillRecord {
    Unit* target = nullptr; ///< the shooter
    Unit* victim = nullptr; ///< the last unit that the shot hit
    int killed = 0;
    int bosses = 0;
    /// The shooter's line 1 to 3, 4 for a strike, 0 for manual aim, -1 for anything else.
    int acckey = -1;
    int civilian = 0;
    bool manual = false;
    int infantrykills = 0;
    int vehiclekills = 0;
    int tankkills = 0;
};

/// A deploy location at the moment of an order, before the money moves.
struct LocationSituation {
    int skillold = 0;
    int newskill = 0;
    double elapsed = 0;
    int wavenumber = 0;
    int money = 0;
    int locationIndex = 0;
};

/// One mark of a recon detector.
struct Detection {
    /// The mark is drawn as a wave that takes this long to reach the enemy.
    static constexpr double SEEK_SECONDS = 0.4;

    Point3D scoutpos;
    Point3D enemypos; ///< where the enemy will be by then
};

} // namespace world
