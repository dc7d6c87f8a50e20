/*
 * Turns a level's description and paths into the content of a fresh world. setup() adds the parts
 * to the world it is given and changes nothing in the level itself, and calls createWaves() to
 * join the wave descriptions with the paths they name.
 */
#include "levels/Level.h"

#include "world/Factory.h"

namespace levels {

namespace {

constexpr double FIELD_HALF_WIDTH = 51.5;
constexpr double FIELD_HALF_HEIGHT = 38.5;

// The field is centred on the world's origin, 103 wide and 77 high.
world::Polygon fieldBounds() {
    constexpr double X = FIELD_HALF_WIDTH;
    constexpr double Y = FIELD_HALF_HEIGHT;
    return world::Polygon({{-X, Y}, {X, Y}, {X, -Y}, {-X, -Y}});
}

// A disabled strike gets its readiness and reload time too, so that enabling it later is enough,
// as the first level does during its tutorial.
void prepareStrike(world::SupportStrike& strike, bool enabled, double reloadSeconds) {
    strike.setEnabled(enabled);
    strike.setReady(1);
    strike.prepareTime = reloadSeconds;
}

} // namespace

Level::Level(LevelDescription description, LevelPaths paths)
    : _description(std::move(description)), _paths(std::move(paths)) {}

void Level::setup(world::World& world) const {
    for (const auto& road : _paths.basePaths)
        world.addBasePath(road);
    for (const LocationDescription& location : _description.locations)
        world.addLocation(location.position, location.multiplicator);
    for (const int item : _description.lockedItems)
        world.upgradeTree().disable(item);
    createWaves(world);
    world.setBounds(fieldBounds());
    for (const AllyDescription& ally : _description.specialHelp)
        world.addUnit(world::Factory::CreateUnit(world, *ally.unit, ally.position, world::Side::Defender));

    world.setDefaultGuard(_description.guard);
    // Only story levels grant the bonus: a cache of 500 with a factor of 1.1 opens at 550, but at
    // 500 in a survival level.
    const double startBonus = mode.empty() ? world.skills().factor(data::Skill::StartBonus, data::NET_GENERAL) : 1;
    world.setCache(base::toInt(_description.cache * startBonus));
    world.setForceWaveBonus(_description.forceWaveBonus);
    prepareStrike(world.helper1, _description.airStrike, _description.reloadHelper1);
    prepareStrike(world.helper2, _description.artilleryStrike, _description.reloadHelper2);
}

void Level::createWaves(world::World& world) const {
    // Each list of lanes is built once and shared by the groups that name it. The lookup with
    // operator[] below yields a null pointer for a key without an entry, so a group that names no
    // known list carries null.
    std::map<std::string, std::shared_ptr<const world::PathList>> subpaths;
    for (const auto& [key, names] : _description.spawnPaths) {
        world::PathList lanes;
        for (const std::string& name : names)
            lanes.push_back(_paths.paths.at(name));
        subpaths[key] = std::make_shared<world::PathList>(std::move(lanes));
    }
    for (const WaveDescription& description : _description.waves) {
        world::Wave wave(description.delay, description.postwave);
        for (const GroupDescription& group : description.groups)
            wave.add({.unit = group.unit,
                      .path = _paths.paths.at(group.lane),
                      .count = group.count,
                      .interval = group.interval,
                      .delay = group.delay,
                      .spawnPaths = subpaths[group.subspawns],
                      .allies = group.convoy,
                      .weaponless = group.weaponless});
        for (const world::SpawnInfo& info : description.spawnInfo)
            wave.addSpawnInfo(info);
        world.addWave(std::move(wave));
    }
}

} // namespace levels
