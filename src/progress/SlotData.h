#pragma once

#include "progress/AchievementTable.h"
#include "progress/MapRecord.h"
#include "progress/SkillTree.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace progress {

using UnitCodes = std::set<std::string, std::less<>>;

/// One player's whole progress.
struct SlotData {
    /// A new game.
    explicit SlotData(std::size_t storyLevels) : maps(storyLevels), difficulty(storyLevels) {}

    /// By story level, from 0.
    std::vector<MapRecord> maps;
    /// By story level: the hardest difficulty at which it was won, or 0.
    std::vector<int> difficulty;
    /// Not yet spent.
    int stars = 0;
    int totalstars = 0;
    AchievementRecord achievements;
    SkillTree skillTree;
    /// Until the level map has been shown once.
    bool newgame = true;
    /// The enemies that the player has been told about.
    UnitCodes spawnedunits;
    /// The difficulty last chosen, from 0.
    int playdifficulty = 0;
    /// By survival mode: the record in seconds.
    std::map<std::string, int, std::less<>> challenges;
    /// By a screen's display name: the page last chosen.
    std::map<std::string, int, std::less<>> screens;

    /// The number, from 1, of the first story level not yet won; one more than there are when all are.
    [[nodiscard]] int nextUncompleteLevel() const;
    /// The hardest difficulty at which every story level has been won; 0 while one has not.
    [[nodiscard]] int AllLevelsFinishedUpTo() const;

    bool operator==(const SlotData&) const = default;
};

} // namespace progress
