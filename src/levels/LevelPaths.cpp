/*
 * Bakes the roads and lanes of a level into paths for play and keeps the result in the level's
 * folder, so that a later load can skip the baking. Beside the cache stands a seal, an MD5 digest
 * over the level's roads and the cache's bytes, and the cache is used only if the seal matches
 * both. A missing, outdated or unreadable cache leads to a fresh bake, and a base::Error while
 * storing is logged without stopping the level.
 */
#include "levels/LevelPaths.h"

#include "base/Amf3.h"
#include "base/Digest.h"
#include "base/Error.h"
#include "base/Log.h"
#include "data/AssetManager.h"

namespace levels {

namespace {

constexpr const char* CACHE_FILE = "/paths.datz";
/// The cache has no room for a version or a checksum, so a digest of its roads and its content stands beside it.
constexpr const char* SEAL_FILE = "/paths.md5";
constexpr const char* CLASS_ALIAS = "PathBaked";

LevelPaths::Baked bakeShared(const world::Path& path) {
    return std::make_shared<world::PathBaked>(world::PathBaked::bakeFromPath(path));
}

// The field names are a contract with fromValue, which reads the same four back.
base::Value toValue(const world::PathBaked& path) {
    return base::Object{
        {{"rawData", path.rawData()}, {"left", path.left}, {"right", path.right}, {"length", path.length()}},
        CLASS_ALIAS};
}

LevelPaths::Baked fromValue(const base::Value& value) {
    auto path = world::PathBaked::fromRawData(value["rawData"].as<base::Bytes>(), value["length"].number());
    path.left = value["left"].number();
    path.right = value["right"].number();
    return std::make_shared<world::PathBaked>(std::move(path));
}

// Writes three values in a row: the roads as an array, the lanes by name, and the road index of
// each lane. decode reads the first two in this order and stops there.
base::Bytes encode(const LevelPaths& baked, const LevelDescription& level) {
    base::Array roads;
    for (const auto& road : baked.basePaths)
        roads.push_back(toValue(*road));
    base::Object lanes;
    base::Object roadOfLane;
    for (const auto& [name, lane] : baked.paths) {
        lanes.set(name, toValue(*lane));
        roadOfLane.set(name, static_cast<std::int32_t>(*level.findRoadOf(name)));
    }
    base::ByteWriter writer;
    base::amf3::write(writer, std::move(roads));
    base::amf3::write(writer, std::move(lanes));
    base::amf3::write(writer, std::move(roadOfLane));
    return writer.take();
}

// Each road becomes one line of text: its points as "x y z,", then its lanes, such as "a=1.5," for
// lane a at offset 1.5. Moving a road, shifting or renaming a lane, or changing the order
// therefore changes the seal.
std::string sealOf(const LevelDescription& level, base::ByteView content) {
    std::string roads;
    for (const RoadDescription& road : level.roads) {
        for (const world::Polyline& piece : road.centerLine.approximatedSegments())
            for (const world::Point3D& point : {piece.start.point(), piece.end})
                roads += fmt::format("{} {} {},", point.x, point.y, point.z);
        for (const LaneDescription& lane : road.lanes)
            roads += fmt::format("{}={},", lane.name, lane.offset);
        roads += '\n';
    }
    return base::md5(roads + base::md5(content));
}

std::optional<LevelPaths> load(const LevelDescription& level, const data::AssetManager& assets,
                               const std::string& folder) {
    try {
        const auto seal = assets.getAsset(folder + SEAL_FILE);
        const auto content = assets.getAsset(folder + CACHE_FILE, true);
        // The seal is compared before anything is decoded. A missing file or a mismatch ends in a
        // quiet rebuild; only an error thrown on the way is logged.
        if (seal && content && base::asText(*seal) == sealOf(level, *content))
            return LevelPaths::decode(*content, level);
    } catch (const base::Error& error) {
        base::log::warning("{}{} is rebuilt: {}", folder, CACHE_FILE, error.what());
    }
    return std::nullopt;
}

void store(const LevelPaths& baked, const LevelDescription& level, const data::AssetManager& assets,
           const std::string& folder) {
    try {
        const base::Bytes content = encode(baked, level);
        // The content goes first and its seal second. If the second write fails, the old seal does
        // not match the new content, and the next load bakes again.
        assets.cache(folder + CACHE_FILE, content);
        assets.copyTo(folder + SEAL_FILE, base::asBytes(sealOf(level, content)));
    } catch (const base::Error& error) {
        base::log::warning("{}{} is not kept: {}", folder, CACHE_FILE, error.what());
    }
}

} // namespace

// basePaths follows the order of level.roads, so an index from findRoadOf fits it too, while lanes
// are found by name.
LevelPaths LevelPaths::bake(const LevelDescription& level) {
    LevelPaths baked;
    for (const RoadDescription& road : level.roads) {
        baked.basePaths.push_back(bakeShared(road.centerLine));
        for (const LaneDescription& lane : road.lanes)
            baked.paths[lane.name] = bakeShared(road.centerLine.getEquidistantPath(lane.offset));
    }
    return baked;
}

LevelPaths LevelPaths::decode(base::ByteView bytes, const LevelDescription& level) {
    base::ByteReader reader(bytes);
    const base::Value roads = base::amf3::read(reader);
    const base::Value lanes = base::amf3::read(reader);
    LevelPaths baked;
    for (const base::Value& road : roads.as<base::Array>())
        baked.basePaths.push_back(fromValue(road));
    // Roads are matched by position alone, so their number must agree. Lanes are looked up by the
    // level's own names.
    if (baked.basePaths.size() != level.roads.size())
        throw base::Error("it has {} roads for the level's {}", baked.basePaths.size(), level.roads.size());
    for (const RoadDescription& road : level.roads)
        for (const LaneDescription& lane : road.lanes)
            baked.paths[lane.name] = fromValue(lanes[lane.name]);
    return baked;
}

LevelPaths LevelPaths::loadOrBake(const LevelDescription& level, const data::AssetManager& assets,
                                  const std::string& folder) {
    if (auto cached = load(level, assets, folder))
        return std::move(*cached);
    LevelPaths baked = bake(level);
    store(baked, level, assets, folder);
    return baked;
}

} // namespace levels
