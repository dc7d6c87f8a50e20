#pragma once

#include "data/AssetManager.h"
#include "levels/Level.h"
#include "levels/LevelManager.h"
#include "sim/players/Players.h"

namespace sim {

/// A level and its place in the campaign.
struct Mission {
    const data::Tables& tables;
    std::unique_ptr<levels::Level> level;
    /// The story levels that a player has won on the way here.
    int earlierLevels = 0;

    /// With the skills that this kind of player could have bought by now.
    [[nodiscard]] world::BattleContext contextFor(const PlayerKind& player, int difficulty, int seed) const;
};

/// The packaged levels, read without touching the player's storage. It brings its own asset manager, so it cannot
/// live beside a running game; there, use `missionOf`.
class Campaign {
public:
    explicit Campaign(const std::filesystem::path& package = data::AssetManager::defaultPackageDirectory());

    [[nodiscard]] const data::Tables& tables() const { return _tables; }
    [[nodiscard]] const levels::LevelManager& catalogue() const { return _catalogue; }
    [[nodiscard]] Mission mission(std::string_view levelId) const;

private:
    data::Tables _tables;
    data::AssetManager _assets;
    levels::LevelManager _catalogue;
};

/// Throws base::Error for an unknown id or a bad level. The survival levels count as coming after the story.
[[nodiscard]] Mission missionOf(const levels::LevelManager& catalogue, const data::Tables& tables,
                                std::string_view levelId);

} // namespace sim
