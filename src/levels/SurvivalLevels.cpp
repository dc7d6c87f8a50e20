/*
 * Generates the waves of the survival levels from constant tables. A Challenge gives the money,
 * the spawn rate, the marker lanes and one or more streams, each of which pairs a list of lanes
 * with mixes of units. withWavesOf replaces the waves of the level description and lets addStream
 * fill them, before the base Level is constructed from the result. Lanes, roads and the spawn key
 * still come from the level file, and their absence is reported by an exception.
 */
#include "levels/SurvivalLevels.h"

#include "data/JsonReader.h"

namespace levels {

namespace {

using Names = std::span<const std::string_view>;

// 12 waves of 300 seconds make 3600 seconds in all.
constexpr int WAVE_COUNT = 12;
constexpr double WAVE_SECONDS = 300;
// Both limits count from the start of the first wave, not of the current one, so the late mix sets
// in around the third wave.
constexpr double MIDDLE_MIX_SECONDS = 180;
constexpr double LATE_MIX_SECONDS = 600;
constexpr const char* SPAWN_ROAD = "SPAWN_ROAD";
constexpr int MAGNET_ITEM = 110;

/// One kind of a mix. A lower weight makes its groups rarer.
struct Kind {
    std::string_view code;
    // It divides the rate: at 0.5 the wait until the next group is twice as long.
    double weight = 1;
    int count = 1;
};

constexpr Kind REBEL{"TerroristRebel"};
constexpr Kind AK{"TerroristMaleAK"};
constexpr Kind SVD{"TerroristMaleSVD"};
constexpr Kind RPK{"TerroristMaleRPK"};
constexpr Kind MORTAR{"TerroristMortarL16"};
// A mix is walked in order and then again from its start, so repeating a kind sets its share: here
// REBEL and AK are three in eight each.
constexpr Kind EARLY_INFANTRY[] = {REBEL, AK, REBEL, AK, REBEL, AK, SVD, RPK};
constexpr Kind MIDDLE_INFANTRY[] = {AK, AK, AK, AK, AK, RPK, SVD, AK, AK, AK, AK, AK, RPK, SVD, MORTAR};
constexpr Kind LATE_INFANTRY[] = {AK, AK, AK, AK, AK, RPK, RPK, MORTAR};

/// From light to heavy. The early and the late mix are runs of this list, and the middle mix is all of it.
constexpr Kind VEHICLES[] = {{"TerroristATV", 0.5, 3},       {"TerroristATV2", 0.5, 3}, {"TerroristH3", 0.3},
                             {"TerroristAML90", 0.3},        {"TerroristTruck", 0.3},   {"TerroristJeepB", 0.3, 2},
                             {"TerroristArmoredTruck", 0.3}, {"TerroristJeepBS", 0.3},  {"TerroristSA9", 0.3},
                             {"TerroristWZ551", 0.3},        {"TerroristBTR40", 0.3},   {"TerroristBTREE11", 0.3},
                             {"TerroristM60", 0.3},          {"TerroristT54", 0.3},     {"TerroristSAU", 0.3}};

struct Mixes {
    std::span<const Kind> early;
    std::span<const Kind> middle;
    std::span<const Kind> late;

    [[nodiscard]] std::span<const Kind> at(double seconds) const {
        if (seconds < MIDDLE_MIX_SECONDS)
            return early;
        return seconds < LATE_MIX_SECONDS ? middle : late;
    }
};

constexpr Mixes INFANTRY_MIXES{EARLY_INFANTRY, MIDDLE_INFANTRY, LATE_INFANTRY};
// The order of VEHICLES matters here. The early mix takes entries 0 to 8, up to TerroristSA9; the
// late one takes 8 to 13, from TerroristSA9 to TerroristT54. TerroristSAU, the last entry, comes
// in the middle mix only. Inserting a kind shifts these runs.
constexpr Mixes VEHICLE_MIXES{std::span(VEHICLES).first(9), VEHICLES, std::span(VEHICLES).subspan(8, 6)};

// Lanes are used in turn, one for each group, so a lane that is listed twice, such as ROAD_R60,
// gets twice the groups.
constexpr std::string_view VIPER_INFANTRY_LANES[] = {"ROAD_R45", "ROAD_L60", "ROAD_R60", "ROAD_L50",
                                                     "ROAD_R50", "ROAD_R60", "ROAD_L55", "ROAD_R55",
                                                     "ROAD_L45", "ROAD_R50", "ROAD_L50"};
constexpr std::string_view VIPER_VEHICLE_LANES[] = {"ROAD_R20", "ROAD_L20"};
constexpr std::string_view VIPER_MARKER_LANES[] = {"ROAD_R60"};
constexpr std::string_view MAGNET_LANES[] = {
    "NE_L25", "SE_L20", "SW_L15", "NE_R15", "SW_R15", "NE_L10", "NW_R05", "SE_00",  "SE_L35", "SW_L30",
    "NE_L20", "NE_R10", "SW_R25", "NW_L05", "SW_00",  "SE_R30", "SW_R10", "NW_R15", "SE_R10", "SE_L25",
    "NW_L20", "SW_L25", "NW_L25", "NE_R35", "SE_R15", "NW_L35", "NW_R30", "NE_L15", "NE_R20", "SW_R35",
    "NW_R10", "NW_00",  "NE_L05", "SE_L30", "NE_00",  "SE_L15", "NE_R25", "NW_L10", "SE_R20", "NW_R35",
    "SE_L05", "SW_L10", "NE_L35", "NW_R25", "NE_R30", "SE_R05", "SE_L10", "NE_L30", "SW_R30", "NW_L15",
    "SW_L05", "NE_R05", "NW_R20", "SW_L20", "SE_R35", "SW_R20", "SW_R05", "SE_R25", "SW_L35", "NW_L30"};
constexpr std::string_view MAGNET_MARKER_LANES[] = {"NE_00", "SE_00", "SW_00", "NW_00"};

/// Units a second. The rate goes on rising after the growth time.
struct Rate {
    double start;
    double end;
    double growthSeconds;

    // A straight line without a cap. For VIPER it gives 0.5 at the start, 3 after 3000 seconds and
    // 3.5 after 3600.
    [[nodiscard]] double at(double seconds) const { return start + seconds * (end - start) / growthSeconds; }
};

struct Stream {
    Names lanes;
    Mixes mixes;
};

struct Challenge {
    int money;
    Rate rate;
    std::span<const Stream> streams;
    Names markerLanes;
};

constexpr Stream VIPER_STREAMS[] = {{VIPER_INFANTRY_LANES, INFANTRY_MIXES}, {VIPER_VEHICLE_LANES, VEHICLE_MIXES}};
constexpr Stream MAGNET_STREAMS[] = {{MAGNET_LANES, INFANTRY_MIXES}};
constexpr Challenge VIPER{1500, {0.5, 3, 3000}, VIPER_STREAMS, VIPER_MARKER_LANES};
constexpr Challenge MAGNET{4000, {3, 4, 900}, MAGNET_STREAMS, MAGNET_MARKER_LANES};

const RoadDescription& roadOf(const LevelDescription& level, std::string_view lane) {
    const auto road = level.findRoadOf(lane);
    if (!road)
        throw data::DataError("{}: paths: the survival waves need a lane \"{}\"", level.fileName, lane);
    return level.roads[*road];
}

world::SpawnInfo markerOf(const LevelDescription& level, std::string_view lane) {
    // This is a copy, so the new text below does not touch the level's own road.
    auto marker = roadOf(level, lane).spot;
    if (!marker)
        throw data::DataError("{}: paths: the road of the lane \"{}\" needs a \"spot\"", level.fileName, lane);
    marker->text = "Go!";
    return *marker;
}

/// The stream's place in its lanes, its mix and its schedule carries over from wave to wave.
void addStream(LevelDescription& level, const Stream& stream, const Rate& rate, const data::Tables& tables) {
    // Called only for its exception: a missing lane is reported before any group of this stream is
    // added.
    for (const std::string_view lane : stream.lanes)
        roadOf(level, lane);
    std::size_t groups = 0;
    std::size_t nextKind = 0;
    double scheduleTime = 0;
    for (WaveDescription& wave : level.waves) {
        // time restarts with each wave and becomes the group's delay, while scheduleTime runs on
        // and selects the mix and the rate.
        for (double time = 0; time < WAVE_SECONDS;) {
            const auto mix = stream.mixes.at(scheduleTime);
            // Besides wrapping round, this catches a change to a shorter mix: an index of 12 is
            // valid in the 15 middle kinds of infantry but not in the 8 late ones.
            if (nextKind >= mix.size())
                nextKind = 0;
            const Kind& kind = mix[nextKind++];
            // At a rate of 0.5, a TerroristATV with weight 0.5 takes 1 / 0.25 = 4 seconds. Its
            // three units share that time, 4 / 3 seconds apart, so the next group follows on
            // evenly.
            const double interval = 1 / (rate.at(scheduleTime) * kind.weight);
            // The group keeps a pointer into the tables, so they must outlive the level.
            wave.groups.push_back({.unit = &tables.getUnitInfo(kind.code),
                                   .lane = std::string(stream.lanes[groups++ % stream.lanes.size()]),
                                   .count = kind.count,
                                   .interval = interval / kind.count,
                                   .delay = time,
                                   .subspawns = SPAWN_ROAD});
            time += interval;
            scheduleTime += interval;
        }
    }
}

LevelDescription withWavesOf(const Challenge& challenge, LevelDescription level, const data::Tables& tables) {
    if (!level.spawnPaths.contains(SPAWN_ROAD))
        throw data::DataError("{}: spawnpaths: the survival waves need the key \"{}\"", level.fileName, SPAWN_ROAD);
    WaveDescription blank{.delay = 0, .postwave = 0};
    for (const std::string_view lane : challenge.markerLanes)
        blank.spawnInfo.push_back(markerOf(level, lane));
    // Drops the waves that the file describes. The blank ones, each with the markers, must exist
    // before addStream, which only fills waves that are there.
    level.waves.assign(WAVE_COUNT, blank);
    // Each stream appends to the same waves, so the groups of a wave are sorted by delay within a
    // stream but not across streams.
    for (const Stream& stream : challenge.streams)
        addStream(level, stream, challenge.rate, tables);
    level.cache = challenge.money;
    return level;
}

} // namespace

LevelViper::LevelViper(LevelDescription description, LevelPaths paths, const data::Tables& tables)
    : Level(withWavesOf(VIPER, std::move(description), tables), std::move(paths)) {
    mode = MODE;
}

LevelMagnet::LevelMagnet(LevelDescription description, LevelPaths paths, const data::Tables& tables)
    : Level(withWavesOf(MAGNET, std::move(description), tables), std::move(paths)) {
    mode = MODE;
}

void LevelMagnet::preset(world::World& world, Orders& orders) const {
    // Every location is queued before the first purchase. Those that the starting money does not
    // cover wait their turn in the queue.
    for (const auto& location : world.getLocations())
        orders.delayedUpgrade(*location, MAGNET_ITEM);
    orders.autoUpgrade();
}

} // namespace levels
