/*
 * Holds the fixed table of achievement groups, with the name and the ascending thresholds of each,
 * and hands out the whole table or one row.
 */
#include "progress/AchievementTable.h"

namespace progress {

std::span<const AchievementRule> achievementRules() {
    using enum AchievementGroup;
    // The row order is a rule, because rows are found by position: group n has to stand in row n -
    // 1. The array is built on the first call and then stays, so spans and references to it remain
    // valid.
    static const std::array<AchievementRule, ACHIEVEMENT_GROUP_COUNT> rules = {{
        {Kill, "kill", {5, 500, 2000, 10000, 20000}},
        {ForceWave, "forcewave", {1, 20, 50, 100, 500}},
        {Build, "build", {3, 20, 100, 200, 1000}},
        {Strike, "joker", {1, 20, 100, 200, 500}},
        {Stars, "stars", {3, 8, 14, 20, 24}},
        {SmallArmsKill, "killwa", {100, 500, 2000, 5000, 10000}},
        {AntiTankKill, "killwb", {50, 250, 1000, 2500, 5000}},
        {Recon, "killwc", {10, 100, 500, 5000, 25000}},
        {StrikeKill, "killwJ", {20, 100, 500, 1000, 5000}},
        {Sale, "sale", {3, 10, 30, 50, 75}},
        {Money, "money", {10000, 20000, 50000, 100000, 200000}},
        {Heal, "heal", {5000, 10000, 20000, 100000, 200000}},
        {MassKill, "masskill", {5, 10, 15, 20, 25}},
        {InfantryKill, "killinf", {100, 500, 1000, 5000, 10000}},
        {VehicleKill, "killveh", {50, 500, 1000, 5000, 10000}},
        {TankKill, "killtank", {10, 50, 100, 500, 1000}},
        {TotalTime, "totaltime", {3600, 7200, 10800, 18000, 36000}},
        {Difficulty, "difficulty", {1, 2, 3}},
    }};
    return rules;
}

const AchievementRule& achievementRule(AchievementGroup group) {
    // Not range-checked, so a number cast to a group must first be known to lie in 1 to 18.
    return achievementRules()[static_cast<std::size_t>(group) - 1];
}

} // namespace progress
