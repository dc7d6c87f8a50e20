/*
 * Turns fuzzed bytes into a level and plays a short battle on it. One target reads the bytes as
 * baked paths for a fixed level, the other as the JSON of a whole level. Only the reading may
 * refuse: the battle runs outside unlessRefused, so any exception from it escapes as a failure.
 */
#include "base/Compression.h"
#include "data/JsonReader.h"
#include "fuzz/Targets.h"
#include "levels/LevelTest.h"

namespace fuzz {
namespace {

constexpr int STEPS = 300;
constexpr int STEPS_BETWEEN_ORDERS = 50;
constexpr double STEP_SECONDS = world::World::QUANTIZER_MAX_SECONDS;
/// A level may ask for a crowd that is merely slow.
constexpr std::size_t MAX_UNITS = 100;
// Bounds what a few compressed bytes can inflate to.
constexpr std::size_t MAX_CACHE_SIZE = 1U << 20U;

/// The level that the caches of the corpus were baked from.
constexpr std::string_view CACHED_LEVEL = R"({
    "paths": [{"start": {"x": 0, "y": 0}, "sectors": [{"type": "line", "end": {"x": 1, "y": 0}}],
               "items": {"LANE": 0}, "spot": {"x": 0, "y": 0, "w": 0}}],
    "spawnpaths": [{"key": "ALL", "value": "LANE"}],
    "locations": [{"active": true, "position": {"x": 1, "y": 3}, "height": 0, "multiplicator": 1}],
    "waves": [{"active": true, "delay": 1, "waveGroups": [
        {"active": true, "unitCode": "TerroristRebel", "path": "LANE", "count": 3, "interval": 3, "delay": 0},
        {"active": true, "unitCode": "TerroristTruck", "path": "LANE", "count": 3, "interval": 3, "delay": 1,
         "subspawns": "ALL"}]}]
})";

void giveEveryOrder(world::World& world, levels::Orders& orders) {
    orders.forceWave();
    orders.strike(world::StrikeKind::Air, {});
    orders.strike(world::StrikeKind::Artillery, {});
    for (const auto& location : world.getLocations()) {
        const std::vector<levels::Offer> offers = orders.offers(*location);
        // The remainder picks an offer that varies with the cache yet repeats for the same input:
        // a cache of 1500 and 7 offers give index 2.
        if (!offers.empty())
            orders.order(*location, offers[static_cast<std::size_t>(world.cache()) % offers.size()].item);
    }
}

void playALittle(const levels::Level& level) {
    world::BattleContext context{.tables = tables()};
    // The level adjusts the context before the world is built from it, and its preset comes after
    // init, when orders can already be passed along.
    level.adjust(context);
    world::World world(context);
    levels::Orders orders(world);
    level.setup(world);
    world.init();
    level.preset(world, orders);
    world.enterGame();
    // Orders are given at steps 0, 50 and so on to 250, six rounds at most. The battle stops early
    // when it is over or has more than 100 units.
    for (int step = 0; step < STEPS && !world.isGameOver() && world.getUnits().size() <= MAX_UNITS; ++step) {
        if (step % STEPS_BETWEEN_ORDERS == 0)
            giveEveryOrder(world, orders);
        world.iteration(1, STEP_SECONDS);
    }
}

} // namespace

bool paths(base::ByteView bytes) {
    // Parsed on the first call and then shared by all inputs.
    static const auto description = levels::readLevel(data::JsonReader::parse(CACHED_LEVEL, "level"), tables());
    const auto inflated =
        unlessRefused([&] { return base::uncompress(bytes, base::Compression::RawDeflate, MAX_CACHE_SIZE); });
    // Bytes that do not inflate are tried as they are, so that mutations of the content itself
    // reach the decoder.
    const auto baked =
        unlessRefused([&] { return levels::LevelPaths::decode(inflated ? *inflated : bytes, description); });
    if (baked)
        playALittle(levels::Level(description, *baked));
    return baked.has_value();
}

bool level(base::ByteView bytes) {
    const auto parsed = unlessRefused([&] { return levels::LevelTest::parse(base::asText(bytes), "level", tables()); });
    // The first star opens the optional, the second the pointer to the level.
    if (parsed)
        playALittle(**parsed);
    return parsed.has_value();
}

} // namespace fuzz
