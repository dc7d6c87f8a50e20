#include "app/startup/ArchiveCheck.h"

#include "base/Error.h"
#include "data/JsonReader.h"
#include "display/texture/TextureAtlas.h"
#include "levels/LevelDescription.h"
#include "levels/LevelManager.h"
#include "media/pictures/PictureFile.h"
#include "media/pictures/TexturesAsset.h"
#include "platform/BandedPicture.h"
#include "view/animations/AnimationCache.h"
#include "view/animations/AnimationDescription.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace app {
namespace {

namespace fs = std::filesystem;
using services::UnpackedArchive;

/// Besides the formats of the atlases, for the levels' previews.
constexpr std::string_view PREVIEW_FORMAT = "jpg";

/// The category whose folder holds the file directly, if any.
std::optional<levels::Category> listFolderOf(const fs::path& key) {
    for (const levels::Category category : {levels::Category::Levels, levels::Category::Challenge})
        if (key.parent_path().string() + "/" == levels::LevelManager::resolvePath(category))
            return category;
    return std::nullopt;
}

std::optional<levels::Category> levelListOf(const fs::path& key) {
    const auto category = listFolderOf(key);
    return category && key.filename() == levels::LevelManager::LIST_FILE ? category : std::nullopt;
}

bool isPicture(const fs::path& key) {
    const std::string extension = key.extension().string();
    const auto isFormat = [&](std::string_view format) { return extension == fmt::format(".{}", format); };
    return isFormat(PREVIEW_FORMAT) || std::ranges::any_of(media::PICTURE_FORMATS, isFormat);
}

/// Every atlas, of the registry and of the animations.
std::vector<media::AtlasFiles> allAtlases() {
    std::vector<media::AtlasFiles> atlases = media::TexturesAsset::atlasFiles();
    for (const std::string_view prefix : view::AnimationCache::ATLAS_PREFIXES)
        atlases.push_back({std::string(prefix), media::AtlasFiles::List::FullSizePixels, ".json"});
    return atlases;
}

std::string listKeyOf(const media::AtlasFiles& atlas, const media::ArtSize& size) {
    switch (atlas.list) {
    case media::AtlasFiles::List::OwnPixels: return fmt::format("{}{}{}", atlas.prefix, size.suffix, atlas.extension);
    case media::AtlasFiles::List::FullSizePixels: return atlas.prefix + std::string(atlas.extension);
    case media::AtlasFiles::List::None: return "";
    }
    return "";
}

/// The far corner of a list's regions, in its own units. Throws `base::Error` for a list that the game cannot read.
display::Point reachOf(const std::string& key, base::ByteView list) {
    display::Rect reach;
    if (key.ends_with(".json")) {
        for (const auto& animation : view::parseAtlasDescription(base::asText(list), key))
            for (const auto& direction : animation.directions)
                for (const auto& frame : direction.frames)
                    reach = reach.united(display::rectOf(frame.x, frame.y, frame.width, frame.height));
    } else {
        for (const display::ListedRegion& region : display::TextureAtlas::readRegions(base::asText(list)))
            reach = reach.united(region.area);
    }
    return {reach.right(), reach.bottom()};
}

std::set<std::string> namesOf(const std::string& key, base::ByteView list) {
    std::set<std::string> names;
    if (key.ends_with(".json")) {
        for (auto& animation : view::parseAtlasDescription(base::asText(list), key))
            names.insert(std::move(animation.name));
    } else {
        for (display::ListedRegion& region : display::TextureAtlas::readRegions(base::asText(list)))
            names.insert(std::move(region.name));
    }
    return names;
}

/// A file read alone, as the game will read it.
class FileReader {
public:
    explicit FileReader(const data::Tables& tables) : _tables(tables) {}

    void check(const std::string& key, base::ByteView content) {
        const fs::path path(key);
        if (isPicture(path)) {
            _pictureSizes[key] = media::readablePicture(content);
            return;
        }
        if (path.extension() == ".xml" && isRegionList(key)) {
            static_cast<void>(reachOf(key, content));
            return;
        }
        if (path.extension() != ".json")
            return;
        const std::string_view text = base::asText(content);
        if (isRegionList(key)) {
            static_cast<void>(view::parseAtlasDescription(text, key));
            return;
        }
        const data::JsonReader file = data::JsonReader::parse(text, key);
        if (levelListOf(path))
            static_cast<void>(levels::LevelManager::readEntries(file, *levelListOf(path)));
        else if (listFolderOf(path.parent_path()) && path.filename() == "data.json")
            static_cast<void>(levels::readLevel(file, _tables));
    }

    /// Of a picture that has passed, or of one in the package.
    [[nodiscard]] std::optional<platform::PictureSize> pictureSize(const UnpackedArchive& files,
                                                                   const std::string& key) const {
        if (files.brings(key))
            return _pictureSizes.at(key);
        const auto packaged = files.packaged(key);
        if (!packaged)
            return std::nullopt;
        // The package ships the animation atlases in bands, which only their own header describes.
        if (platform::BandedPicture::recognises(*packaged))
            return platform::BandedPicture::sizeOf(*packaged);
        return platform::PictureSize::of(*packaged);
    }

private:
    [[nodiscard]] static bool isRegionList(const std::string& key) {
        const auto atlases = allAtlases();
        return std::ranges::any_of(atlases, [&](const media::AtlasFiles& atlas) {
            return std::ranges::any_of(media::ART_SIZES,
                                       [&](const media::ArtSize& size) { return listKeyOf(atlas, size) == key; });
        });
    }

    const data::Tables& _tables;
    std::map<std::string, platform::PictureSize> _pictureSizes;
};

/// A list names only levels that the game will find, and keeps the progress of the package's levels.
void checkLevelList(const UnpackedArchive& files, const std::string& key, base::ByteView content) {
    const levels::Category category = *levelListOf(key);
    const auto entries =
        levels::LevelManager::readEntries(data::JsonReader::parse(base::asText(content), key), category);
    for (const auto& entry : entries)
        if (!files.read(levels::LevelManager::resolvePath(category) + entry.id + "/data.json"))
            throw base::Error("{}: the level \"{}\" has no level file", key, entry.id);
    if (const auto packaged = files.packaged(key))
        levels::LevelManager::requireProgressKept(
            entries, levels::LevelManager::readEntries(data::JsonReader::parse(base::asText(*packaged), key), category),
            key);
}

/// Leaves out the archive's part of each picture and region list that do not go together: a picture must hold every
/// region of the list that serves it, at its size. Until none is left out, since the package's copy of one may not
/// fit the archive's copy of the other.
void checkPairs(UnpackedArchive& files, const FileReader& reader) {
    // A list is read once for each copy of it: an animation description takes a while.
    std::map<std::pair<std::string, bool>, display::Point> reaches;
    const auto reachOfList = [&](const std::string& list) -> std::optional<display::Point> {
        if (list.empty())
            return display::Point{media::iconsReach().right(), media::iconsReach().bottom()};
        const auto copy = std::pair(list, files.brings(list));
        if (const auto known = reaches.find(copy); known != reaches.end())
            return known->second;
        const auto content = files.read(list);
        return content ? std::optional(reaches[copy] = reachOf(list, *content)) : std::nullopt;
    };

    const auto atlases = allAtlases();
    for (bool leftOut = true; leftOut;) {
        leftOut = false;
        for (const media::AtlasFiles& atlas : atlases)
            for (const media::ArtSize& size : media::ART_SIZES)
                for (const std::string_view format : media::PICTURE_FORMATS) {
                    const std::string picture = fmt::format("{}{}.{}", atlas.prefix, size.suffix, format);
                    const std::string list = listKeyOf(atlas, size);
                    if (!files.brings(picture) && !files.brings(list))
                        continue;
                    const auto pictureSize = reader.pictureSize(files, picture);
                    const auto reach = reachOfList(list);
                    if (!pictureSize || !reach)
                        continue;
                    const double toPixels = atlas.list == media::AtlasFiles::List::OwnPixels ? 1 : size.scale;
                    const display::Point needed{reach->x * toPixels, reach->y * toPixels};
                    if (needed.x <= pictureSize->width && needed.y <= pictureSize->height)
                        continue;
                    const std::string reason = fmt::format(
                        "{} of {} x {} pixels cannot hold the regions of {}, which reach {} x {}", picture,
                        pictureSize->width, pictureSize->height, list.empty() ? "the icons" : list, needed.x, needed.y);
                    files.leaveOut(picture, reason);
                    files.leaveOut(list, reason);
                    leftOut = true;
                }
    }
}

/// A list of the archive names every region or animation of the package's list, for which the game asks by name.
void checkNames(UnpackedArchive& files) {
    std::set<std::string> done;
    for (const media::AtlasFiles& atlas : allAtlases())
        for (const media::ArtSize& size : media::ART_SIZES) {
            const std::string list = listKeyOf(atlas, size);
            const auto packaged = list.empty() ? std::nullopt : files.packaged(list);
            if (!packaged || !files.brings(list) || !done.insert(list).second)
                continue;
            files.keepIf(list, [&](base::ByteView content) {
                const std::set<std::string> names = namesOf(list, content);
                for (const std::string& name : namesOf(list, *packaged))
                    if (!names.contains(name))
                        throw base::Error("{} lacks \"{}\"", list, name);
            });
        }
}

void check(const data::Tables& tables, UnpackedArchive& files) {
    FileReader reader(tables);
    for (const std::string& key : files.keys())
        files.keepIf(key, [&](base::ByteView content) { reader.check(key, content); });
    for (const std::string& key : files.keys())
        if (levelListOf(key))
            files.keepIf(key, [&](base::ByteView content) { checkLevelList(files, key, content); });
    checkNames(files);
    checkPairs(files, reader);
}

} // namespace

services::AssetDownload::FileCheck archiveCheck(const data::Tables& tables) {
    return [&tables](UnpackedArchive& files) { check(tables, files); };
}

} // namespace app
