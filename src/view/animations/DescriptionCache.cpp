/*
 * Keeps a parsed copy of an atlas description beside its JSON, to spare later starts the parsing.
 * `loadAtlasDescription` reads the JSON in any case, since its digest decides whether the copy
 * still fits. Trouble with the cache is logged and never reaches the caller.
 */
#include "view/animations/DescriptionCache.h"

#include "base/Digest.h"
#include "base/Error.h"
#include "base/Log.h"
#include "data/AssetManager.h"

namespace view {
namespace {

// The first digest ties the cache to the JSON it was made from, the second to its own bytes. A
// changed JSON or a damaged cache therefore breaks the match.
std::string sealOf(base::ByteView json, base::ByteView cache) {
    return base::md5(json) + ' ' + base::md5(cache);
}

std::string sealKeyOf(const std::string& cacheKey) {
    return cacheKey + ".md5";
}

std::optional<AtlasDescription> readCache(const data::AssetManager& assets, const std::string& key,
                                          base::ByteView json) {
    try {
        const auto cache = assets.getAsset(key);
        const auto seal = assets.getAsset(sealKeyOf(key));
        if (cache && seal && base::asText(*seal) == sealOf(json, *cache))
            return decodeAtlasDescription(*cache);
    } catch (const base::Error& error) {
        base::log::warning("Could not read {}: {}", key, error.what());
    }
    return std::nullopt;
}

void writeCache(const data::AssetManager& assets, const std::string& key, base::ByteView json,
                const AtlasDescription& description) {
    try {
        const base::Bytes cache = encodeAtlasDescription(description);
        // The seal is written last. If writing stops in between, new cache bytes do not match the
        // old or absent seal, and the JSON is parsed again.
        assets.copyTo(key, cache);
        assets.copyTo(sealKeyOf(key), base::asBytes(sealOf(json, cache)));
    } catch (const base::Error& error) {
        // A full or read-only storage only makes the next start slower.
        base::log::warning("Could not write {}: {}", key, error.what());
    }
}

} // namespace

AtlasDescription loadAtlasDescription(const data::AssetManager& assets, const std::string& prefix) {
    const std::string jsonKey = prefix + ".json";
    const std::string cacheKey = prefix + ".dat";
    return assets.read(jsonKey, [&](base::ByteView json) {
        if (auto cached = readCache(assets, cacheKey, json))
            return std::move(*cached);
        AtlasDescription description = parseAtlasDescription(base::asText(json), jsonKey);
        writeCache(assets, cacheKey, json, description);
        return description;
    });
}

} // namespace view
