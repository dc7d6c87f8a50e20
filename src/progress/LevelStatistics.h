#pragma once

#include "data/GlobalConstants.h"

#include <string>
#include <vector>

namespace progress {

/// What happened in the level being played. It stays readable after the battle, until the next launch.
struct LevelStatistics {
    bool testlevel = false;
    /// From 0, within its list.
    int currentMap = 0;
    int difficulty = data::DIFFICULTY_NORMAL;
    /// A survival level.
    bool isaddon = false;
    std::string mode;
    std::string LevelCode;

    int money = 0;
    int airStrikes = 0;
    int deaths = 0;
    int infantrykills = 0;
    int vehiclekills = 0;
    int tankkills = 0;
    /// Seconds of real play in this level, and in the whole slot.
    int timeplay = 0;
    int totaltime = 0;
    /// The codes won, in order.
    std::vector<int> achievements;

    // Known once the battle has ended.
    int stars = 0;
    /// Above the level's previous best.
    int addedStars = 0;
    /// Seconds of game time.
    double elapsed = 0;
    /// The lives left, and at the start.
    int guard = 0;
    int defaultguard = 0;
};

/// How a survival run compares with the record that stood before it.
struct AddonTimeInfo {
    double currentTime = 0;
    int recordTime = 0;
    bool isRecord = false;
    /// From 1.
    int map = 0;
};

} // namespace progress
