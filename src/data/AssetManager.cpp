/*
 * Finds, reads and writes files by key across the package and private storage. Reads go through
 * `locate`, which takes the first place that holds the key, while writes and deletions touch
 * private storage alone. `readChecked` adds a second chance: when a stored copy cannot be parsed,
 * `giveWay` moves it aside and the packaged one is parsed instead. Paths made from a key pass
 * through `below`, which keeps them inside their root.
 */
#include "data/AssetManager.h"

#include "base/Compression.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"

#include <algorithm>

namespace data {
namespace {

namespace fs = std::filesystem;

// The check must precede the join, since `root / key` with an absolute key would drop the root
// altogether.
fs::path below(const fs::path& root, std::string_view key) {
    if (!base::isContainedPath(key))
        throw base::Error("\"{}\" is not a valid asset key", key);
    return root / key;
}

// A path that cannot be examined counts as absent instead of throwing, so the lookup moves on to
// the next place.
bool isPresent(const fs::path& path) {
    std::error_code unreachable;
    return fs::exists(path, unreachable);
}

} // namespace

AssetManager::AssetManager(fs::path packageDirectory, fs::path storageDirectory)
    : _package(std::move(packageDirectory)), _storage(std::move(storageDirectory)) {}

fs::path AssetManager::defaultPackageDirectory() {
    return base::programDirectory().parent_path() / "share" / "roadhold";
}

std::optional<fs::path> AssetManager::locate(std::string_view key) const {
    // For "atlas1.json" this tries "assets/atlas1.json" in the package, then "atlas1.json" in
    // storage, then "atlas1.json" in the package.
    for (const fs::path& path : {below(_package / "assets", key), storagePath(key), packagePath(key)})
        if (isPresent(path))
            return path;
    return std::nullopt;
}

std::optional<base::Bytes> AssetManager::getAsset(std::string_view key, bool compressed) const {
    const auto path = locate(key);
    return path ? getAssetbyPath(*path, compressed) : std::nullopt;
}

std::optional<base::Bytes> AssetManager::getAssetbyPath(const fs::path& path, bool compressed) {
    auto bytes = base::readFile(path);
    if (bytes && compressed)
        return base::uncompress(*bytes, base::Compression::RawDeflate, base::MAX_FILE_SIZE);
    return bytes;
}

base::Bytes AssetManager::require(std::string_view key) const {
    auto bytes = getAsset(key);
    if (!bytes)
        throw base::Error("{} is missing", key);
    return std::move(*bytes);
}

void AssetManager::readChecked(std::string_view key, const std::function<void(base::ByteView)>& use) const {
    // Outside the `try`, so a missing file is reported at once and nothing is set aside for it.
    const base::Bytes bytes = require(key);
    try {
        return use(bytes);
    } catch (const base::Error& error) {
        if (!giveWay(key, error.what()))
            throw;
    }
    // Reads the package directly, not through the lookup, so it does not depend on the stored copy
    // having been moved. A second failure reaches the caller, as there is nothing left to fall
    // back on.
    use(base::readFile(packagePath(key)).value_or(base::Bytes{}));
}

bool AssetManager::giveWay(std::string_view key, std::string_view reason) const {
    // A copy under the package's "assets/" comes first in the lookup, so the stored one is then
    // not to blame and stays where it is.
    if (locate(key) != storagePath(key) || !isPresent(packagePath(key)))
        return false;
    base::log::warning("{} is set aside, and the packaged copy used: {}", storagePath(key).string(), reason);
    setAside(key);
    return true;
}

/// Out of the way of the lookup, and kept for a look at what went wrong.
void AssetManager::setAside(std::string_view key) const {
    const fs::path aside = below(_storage / SET_ASIDE_FOLDER, key);
    std::error_code failure;
    fs::create_directories(aside.parent_path(), failure);
    // Overwrites the outcome of creating the folder: if that failed, the move fails too and is
    // what gets logged.
    fs::rename(storagePath(key), aside, failure);
    if (failure)
        base::log::warning("{} cannot be set aside: {}", storagePath(key).string(), failure.message());
}

std::vector<fs::path> AssetManager::readDir(std::string_view key) const {
    std::error_code failure;
    // Lists only the first place that has the folder; entries of the others are not merged in.
    // With no such folder, the package path makes the listing fail and gives the error its reason.
    const fs::directory_iterator listing(locate(key).value_or(packagePath(key)), failure);
    if (failure)
        throw base::Error("cannot list {}: {}", key, failure.message());
    std::vector<fs::path> entries(begin(listing), end(listing));
    // The file system lists entries in no particular order.
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool AssetManager::cached(std::string_view key) const {
    return isPresent(storagePath(key));
}

void AssetManager::cache(std::string_view key, base::ByteView bytes, bool compress) const {
    if (compress)
        base::writeFileAtomically(storagePath(key), base::compress(bytes, base::Compression::RawDeflate));
    else
        base::writeFileAtomically(storagePath(key), bytes);
}

void AssetManager::clearDuplicate(std::string_view key) const {
    // Without a packaged copy, the stored one may be the only one and is kept.
    if (isPresent(packagePath(key)))
        fs::remove(storagePath(key));
}

fs::path AssetManager::packagePath(std::string_view key) const {
    return below(_package, key);
}

fs::path AssetManager::storagePath(std::string_view key) const {
    return below(_storage, key);
}

} // namespace data
