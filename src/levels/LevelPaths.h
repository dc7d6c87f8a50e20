#pragma once

#include "levels/LevelDescription.h"
#include "world/paths/PathBaked.h"

namespace data {
class AssetManager;
}

namespace levels {

/// The baked roads and lanes of a level.
struct LevelPaths {
    using Baked = std::shared_ptr<const world::PathBaked>;

    std::vector<Baked> basePaths;
    std::map<std::string, Baked> paths; ///< by lane name

    [[nodiscard]] static LevelPaths bake(const LevelDescription& level);

    /// From the inflated content of a cache. Throws base::Error unless it has the level's roads and lanes.
    [[nodiscard]] static LevelPaths decode(base::ByteView bytes, const LevelDescription& level);

    /// From "paths.datz" in the level's folder of private storage. A file that is missing, damaged or made from other
    /// roads is baked anew; one that cannot be written is done without.
    [[nodiscard]] static LevelPaths loadOrBake(const LevelDescription& level, const data::AssetManager& assets,
                                               const std::string& folder);
};

} // namespace levels
