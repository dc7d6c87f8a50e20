#pragma once

#include "sim/players/Player.h"

namespace sim {

/// A kind of scripted player, as the runner's --player names it.
struct PlayerKind {
    std::string_view name;
    /// The stars that it is taken to have won on each earlier story level.
    int starsPerLevel;
    std::unique_ptr<Player> (*create)(const std::string& levelId, int seed);
};

[[nodiscard]] std::span<const PlayerKind> playerKinds();
/// Throws base::Error for an unknown name.
[[nodiscard]] const PlayerKind& playerKind(std::string_view name);

/// What every scripted player buys with its stars, in one order that keeps to the rules of the skill tree.
[[nodiscard]] std::vector<const data::SkillInfo*> skillPurchases(const data::Tables& tables, int stars);
[[nodiscard]] data::BoughtSkills skillsFor(const data::Tables& tables, int stars);

} // namespace sim
