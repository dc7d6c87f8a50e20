#include "app/startup/ArchiveCheck.h"

#include "data/JsonReader.h"
#include "levels/LevelDescription.h"
#include "levels/LevelManager.h"
#include "view/animations/AnimationCache.h"
#include "view/animations/AnimationDescription.h"

#include <algorithm>
#include <filesystem>

namespace app {
namespace {

/// The category whose folder holds the file directly, if any.
std::optional<levels::Category> listFolderOf(const std::filesystem::path& key) {
    for (const levels::Category category : {levels::Category::Levels, levels::Category::Challenge})
        if (key.parent_path().string() + "/" == levels::LevelManager::resolvePath(category))
            return category;
    return std::nullopt;
}

void check(const data::Tables& tables, const std::string& key, base::ByteView content) {
    const std::filesystem::path path(key);
    if (path.extension() != ".json")
        return;
    const std::string_view text = base::asText(content);
    const std::string prefix = (path.parent_path() / path.stem()).string();
    if (std::ranges::find(view::AnimationCache::ATLAS_PREFIXES, prefix) != view::AnimationCache::ATLAS_PREFIXES.end()) {
        static_cast<void>(view::parseAtlasDescription(text, key));
        return;
    }
    const data::JsonReader file = data::JsonReader::parse(text, key);
    if (const auto category = listFolderOf(path); category && path.filename() == levels::LevelManager::LIST_FILE)
        static_cast<void>(levels::LevelManager::readEntries(file, *category));
    else if (listFolderOf(path.parent_path()) && path.filename() == "data.json")
        static_cast<void>(levels::readLevel(file, tables));
}

} // namespace

services::AssetDownload::FileCheck archiveCheck(const data::Tables& tables) {
    return [&tables](const std::string& key, base::ByteView content) { check(tables, key, content); };
}

} // namespace app
