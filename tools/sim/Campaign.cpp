/*
 * Turns a level id into a Mission, looking through the story levels first and the challenge levels
 * second.
 */
#include "sim/Campaign.h"

#include "base/Error.h"

namespace sim {

world::BattleContext Mission::contextFor(const PlayerKind& player, int difficulty, int seed) const {
    // With 2 stars per level and 5 earlier levels, the skills are those that 10 stars buy.
    return {.tables = tables,
            .skills = skillsFor(tables, player.starsPerLevel * earlierLevels),
            .difficulty = difficulty,
            .random = base::Random(seed)};
}

// The members are built in the order tables, assets, catalogue, so the catalogue gets finished
// objects.
Campaign::Campaign(const std::filesystem::path& package)
    : _assets(package, package), _catalogue(_assets, _tables, levels::LevelManager::PathCache::Off) {}

Mission Campaign::mission(std::string_view levelId) const {
    return missionOf(_catalogue, _tables, levelId);
}

Mission missionOf(const levels::LevelManager& catalogue, const data::Tables& tables, std::string_view levelId) {
    // The Mission only refers to the tables, which must outlive it. The level's number doubles as
    // its count of earlier levels.
    if (const auto number = catalogue.getNumByID(levelId))
        return {tables, catalogue.getLevel(*number), *number};
    if (const auto number = catalogue.getNumByID(levelId, levels::Category::Challenge))
        return {tables, catalogue.getLevel(*number, levels::Category::Challenge), catalogue.levelsCount()};
    throw base::Error("leveldescriptor.json: levels: no entry has the id \"{}\"", levelId);
}

} // namespace sim
