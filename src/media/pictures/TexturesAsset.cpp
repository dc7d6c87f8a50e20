/*
 * Finds the best available file for each atlas, decodes it and keeps the resulting atlases, pivots
 * and bitmap fonts. Prefetched decoding jobs and reserved pages are stored by file path, and
 * loadBestTexture takes them out again when the same file is loaded; without them it decodes on
 * the spot. The atlases of the interface, the game and the achievements come with
 * onRendererInited, while loadSetting swaps a single setting in and out. Loads that fail on a copy
 * in private storage are repeated with the package's files.
 */
#include "media/pictures/TexturesAsset.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/WorkerPool.h"
#include "data/AssetManager.h"
#include "data/GlobalVars.h"
#include "data/JsonReader.h"
#include "display/text/Fonts.h"
#include "display/texture/TexturePage.h"
#include "media/pictures/PictureFile.h"
#include "platform/Window.h"
#include "progress/Achievements.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <span>

namespace media {
namespace {

using data::AssetManager;
using display::Texture;
using display::TextureAtlas;

std::span<const ArtSize> usableSizes() {
    // The resolution is used as an index: at 1 the first size is skipped and the rest are tried in
    // order.
    return std::span(ART_SIZES).subspan(static_cast<std::size_t>(data::GlobalVars::getInstance().resolution));
}

struct TextureFile {
    std::string key;
    std::filesystem::path path;
    ArtSize size;
};

std::optional<TextureFile> findBestFile(std::string_view pathPrefix) {
    // Size goes before format: an earlier size in the last format still beats a later size in the
    // first.
    for (const ArtSize& size : usableSizes())
        for (const std::string_view format : PICTURE_FORMATS) {
            std::string key = fmt::format("{}{}.{}", pathPrefix, size.suffix, format);
            if (auto path = AssetManager::getInstance().locate(key))
                return TextureFile{std::move(key), std::move(*path), size};
        }
    return std::nullopt;
}

/// Loads once more, from the package's copies, when it fails while a copy in private storage among `keys` is used,
/// such as one that a downloaded archive brought: those are set aside.
template <class Load>
auto withPackageCopies(const std::vector<std::string>& keys, const Load& load) {
    try {
        return load();
    } catch (const base::Error& error) {
        bool setAside = false;
        // giveWay stands before the "or", so that it is called for every key; the other way round,
        // the first success would skip the remaining ones.
        for (const std::string& key : keys)
            setAside = AssetManager::getInstance().giveWay(key, error.what()) || setAside;
        // With nothing set aside a second try would fail in the same way, so the first error goes
        // on to the caller.
        if (!setAside)
            throw;
    }
    // Runs outside the try block, so a second failure reaches the caller. The load must look up
    // its files anew to get the package's copies.
    return load();
}

std::string prefixOf(Atlas atlas) {
    switch (atlas) {
    case Atlas::Ui: return "assets/ui";
    case Atlas::Game: return "assets/game";
    case Atlas::Achievements: return "assets/achievements";
    case Atlas::SettingA: return "assets/setting-a/setting-a";
    case Atlas::SettingB: return "assets/setting-b/setting-b";
    }
    throw base::Error("Unknown atlas");
}

} // namespace

std::vector<AtlasFiles> TexturesAsset::atlasFiles() {
    std::vector<AtlasFiles> files;
    for (const Atlas atlas : {Atlas::Ui, Atlas::Game})
        files.push_back({prefixOf(atlas), AtlasFiles::List::OwnPixels, ".xml"});
    // The achievements need no region list, because their icons are cut from a regular grid.
    files.push_back({prefixOf(Atlas::Achievements), AtlasFiles::List::None, ""});
    // One region list, in full-size pixels, serves every size of a setting.
    for (const Atlas atlas : {Atlas::SettingA, Atlas::SettingB})
        files.push_back({prefixOf(atlas), AtlasFiles::List::FullSizePixels, ".xml"});
    return files;
}

namespace {

display::Rect iconArea(int code) {
    constexpr double CELL_SIZE = 96;
    // Column 2 of row 1 gives an area that starts at 192, 96.
    const auto [column, row] = progress::Achievements::iconCell(code);
    return {column * CELL_SIZE, row * CELL_SIZE, CELL_SIZE, CELL_SIZE};
}

std::string readText(const std::string& key) {
    return std::string(base::asText(AssetManager::getInstance().require(key)));
}

std::map<std::string, display::Point, std::less<>> readPivots(const std::string& key) {
    return AssetManager::getInstance().read(key, [&key](base::ByteView json) {
        std::map<std::string, display::Point, std::less<>> pivots;
        // Fractions are cut towards zero: 12.7 becomes 12 and -3.5 becomes -3.
        for (const auto& [name, pivot] : data::JsonReader::parse(base::asText(json), key)["pivots"].members())
            pivots[name] = {std::trunc(pivot["x"].number()), std::trunc(pivot["y"].number())};
        return pivots;
    });
}

/// The game asks for regions by name: a region list in private storage must name every region of the package's.
void requirePackagedRegions(const std::string& listKey, const TextureAtlas& atlas) {
    const auto& assets = AssetManager::getInstance();
    // When the list in use is the package's own there is nothing to compare.
    if (assets.locate(listKey) == assets.packagePath(listKey))
        return;
    const auto packaged = base::readFile(assets.packagePath(listKey));
    if (!packaged)
        return;
    // Extra regions are welcome; only a missing one is an error, which makes withPackageCopies set
    // the list aside.
    for (const display::ListedRegion& region : TextureAtlas::readRegions(base::asText(*packaged)))
        if (!atlas.getTexture(region.name))
            throw base::Error("{} lacks the region \"{}\"", listKey, region.name);
}

/// The keys of the picture that would be loaded and of the region list that goes with it.
std::vector<std::string> filesOf(std::string_view pathPrefix, std::string_view listKey) {
    std::vector<std::string> keys;
    if (!listKey.empty())
        keys.emplace_back(listKey);
    if (auto file = findBestFile(pathPrefix))
        keys.push_back(std::move(file->key));
    return keys;
}

} // namespace

void TexturesAsset::prefetch(std::string_view pathPrefix) {
    // A file that is already being decoded, or is decoded but not yet loaded, is not started
    // twice. The job has its own copy of the path.
    if (const auto file = findBestFile(pathPrefix); file && !_decoding.contains(file->path))
        _decoding[file->path] = base::WorkerPool::run([decode = PictureFile{file->path}] { return decode.read(); });
}

void TexturesAsset::reserve(std::string_view pathPrefix) {
    const auto file = findBestFile(pathPrefix);
    // Without a graphics context no page can be made, and loadBestTexture then simply makes its
    // own texture.
    if (!file || _reserved.contains(file->path) || platform::Window::contextId() == 0)
        return;
    // The header is enough to learn the size, so the picture itself is not read here. A shorter
    // file passes on only the bytes it has.
    std::array<char, 24> header{};
    std::ifstream stream(file->path, std::ios::binary);
    stream.read(header.data(), header.size());
    const auto size = platform::BandedPicture::sizeOf(base::asBytes(std::string_view(header.data(), stream.gcount())));
    // Only banded pictures are reserved for; other formats give no size.
    if (!size)
        return;
    // The page has exactly the picture's size, which loadBestTexture compares before it fills the
    // page.
    auto page = std::make_shared<display::TexturePage>(static_cast<int>(size->width), static_cast<int>(size->height));
    (void)page->glName();
    _reserved[file->path] = std::move(page);
}

void TexturesAsset::prefetchStartUp() {
    for (const Atlas atlas : {Atlas::Ui, Atlas::Game, Atlas::Achievements})
        prefetch(prefixOf(atlas));
}

void TexturesAsset::prefetchSetting(Atlas setting) {
    if (setting != _setting)
        prefetch(prefixOf(setting));
}

bool TexturesAsset::prefetched() const {
    // Finished jobs stay in the map until their texture is loaded. With no jobs at all the answer
    // is true.
    return std::ranges::all_of(_decoding, [](const auto& job) { return base::isReady(job.second); });
}

bool TexturesAsset::prefetched(std::string_view pathPrefix) const {
    const auto file = findBestFile(pathPrefix);
    const auto job = file ? _decoding.find(file->path) : _decoding.end();
    // True also when there is no file or no job for it: the question is whether anything is left
    // to wait for.
    return job == _decoding.end() || base::isReady(job->second);
}

void TexturesAsset::onRendererInited() {
    // The interface atlas must come before registerBitmapFonts, which takes font sheets from it.
    loadRegionAtlas(Atlas::Ui);
    loadRegionAtlas(Atlas::Game);
    const std::string achievements = prefixOf(Atlas::Achievements);
    _atlases.insert_or_assign(
        Atlas::Achievements, withPackageCopies(filesOf(achievements, {}), [&] {
            TextureAtlas sheet(requireTexture(Atlas::Achievements).texture);
            // Checked inside the load, so that a sheet too small for the icons, if it came from
            // private storage, gives way to the package's.
            requireInside("the achievement icons", iconsReach(), {sheet.texture().width(), sheet.texture().height()});
            return sheet;
        }));
    registerBitmapFonts();
}

std::optional<std::string> TexturesAsset::bestFileKey(std::string_view pathPrefix) {
    auto file = findBestFile(pathPrefix);
    return file ? std::optional(std::move(file->key)) : std::nullopt;
}

BestTexture TexturesAsset::loadBestTexture(std::string_view pathPrefix) {
    const auto file = findBestFile(pathPrefix);
    if (!file)
        return {};
    const PictureFile decode{file->path};
    // Taking the job out of the map frees the decoded picture once it is uploaded. If the job
    // still runs, get waits for it, and an error from the worker is thrown here.
    auto job = _decoding.extract(file->path);
    const DecodedPicture picture = job ? job.mapped().get() : decode.read();
    const display::TextureOptions options{.scale = file->size.scale, .mipmaps = false};
    const auto* banded = std::get_if<platform::BandedPicture>(&picture);
    // The reservation is taken out in either case. If the picture is not banded or its size
    // differs, the page is dropped and a new texture is made below.
    if (auto reserved = _reserved.extract(file->path); reserved && banded &&
                                                       banded->width() == reserved.mapped()->width() &&
                                                       banded->height() == reserved.mapped()->height()) {
        // The loader goes along so that the picture can be read again after a lost context.
        reserved.mapped()->fill(*banded, decode);
        return {Texture(reserved.mapped(), options.scale), std::string(file->size.suffix)};
    }
    return {std::visit([&](const auto& pixels) { return Texture::load(pixels, decode, options); }, picture),
            std::string(file->size.suffix)};
}

void TexturesAsset::loadSetting(Atlas setting) {
    if (setting == _setting)
        return;
    const std::string prefix = prefixOf(setting);
    // All that can fail is loaded into local variables first, so an error leaves the former
    // setting, its atlas and its pivots as they were.
    auto pivots = readPivots(prefix + ".json");
    // One region list, in full-size pixels, serves every size of a setting.
    const std::string listKey = prefix + ".xml";
    auto atlas = withPackageCopies(filesOf(prefix, listKey), [&] {
        TextureAtlas regions = TextureAtlas::fromXml(requireTexture(setting).texture, readText(listKey), 1);
        requirePackagedRegions(listKey, regions);
        return regions;
    });

    // Only one setting is kept at a time.
    if (_setting)
        _atlases.erase(*_setting);
    _atlases.insert_or_assign(setting, std::move(atlas));
    _pivots = std::move(pivots);
    _setting = setting;
}

Texture TexturesAsset::getTexture(std::string_view name, Atlas atlas) {
    const TextureAtlas* regions = getAtlas(atlas);
    if (!regions)
        throw base::Error("The atlas {} is not loaded", prefixOf(atlas));
    Texture texture = regions->getTexture(name);
    // emplace succeeds only the first time, so a name that is asked for again and again is logged
    // once.
    if (!texture && _missingRegions.emplace(name).second)
        base::log::warning("The atlas {} has no region \"{}\"", prefixOf(atlas), name);
    return texture;
}

const TextureAtlas* TexturesAsset::getAtlas(Atlas atlas) const {
    const auto entry = _atlases.find(atlas);
    return entry == _atlases.end() ? nullptr : &entry->second;
}

std::optional<display::Point> TexturesAsset::getPivot(std::string_view name, Atlas setting) const {
    const auto entry = _pivots.find(name);
    // Pivots exist for the loaded setting alone; asking for another gives nothing, even if the
    // name is known.
    if (setting != _setting || entry == _pivots.end())
        return std::nullopt;
    return entry->second;
}

BestTexture TexturesAsset::requireTexture(Atlas atlas) {
    BestTexture best = loadBestTexture(prefixOf(atlas));
    if (!best.texture)
        throw base::Error("The picture of the atlas {} is missing", prefixOf(atlas));
    return best;
}

void TexturesAsset::loadRegionAtlas(Atlas atlas) {
    const std::string prefix = prefixOf(atlas);
    const auto file = findBestFile(prefix);
    // This list key only tells withPackageCopies what may be set aside. Without a file the suffix
    // is empty, and requireTexture reports the missing picture.
    const std::string listKey = prefix + std::string(file ? file->size.suffix : "") + ".xml";
    _atlases.insert_or_assign(atlas, withPackageCopies(filesOf(prefix, listKey), [&] {
                                  const auto [texture, suffix] = requireTexture(atlas);
                                  // Named anew from the suffix of the picture just loaded: after a
                                  // copy was set aside, the best file may have another size, and
                                  // the list must match its pixels.
                                  const std::string list = prefix + suffix + ".xml";
                                  TextureAtlas regions = TextureAtlas::fromXml(texture, readText(list));
                                  requirePackagedRegions(list, regions);
                                  return regions;
                              }));
}

void TexturesAsset::registerBitmapFonts() {
    auto& fonts = display::Fonts::getInstance();
    for (const std::string family : {"domyouji-bmp", "eurostile-bmp"}) {
        const Texture sheet = getTexture(family, Atlas::Ui);
        fonts.addBitmapFont(family, sheet, readText("assets/fonts/" + family + ".fnt"));
    }

    // The sheet is chosen by the first usable size, whichever size the atlases were found in.
    const std::string prefix = fmt::format("assets/fonts/tahoma-bmp-{}", usableSizes().front().tooltipFontPixels);
    // Taken straight from the package, past any copy in private storage.
    const PictureFile sheet{AssetManager::getInstance().packagePath(prefix + ".png")};
    fonts.addBitmapFont("tahoma-bmp", Texture::load(sheet), readText(prefix + ".fnt"));
}

Texture uiTexture(std::string_view name) {
    return TexturesAsset::getInstance().getTexture(name, Atlas::Ui);
}

Texture gameTexture(std::string_view name) {
    return TexturesAsset::getInstance().getTexture(name, Atlas::Game);
}

Texture achievementTexture(int code) {
    const TextureAtlas* sheet = TexturesAsset::getInstance().getAtlas(Atlas::Achievements);
    if (!sheet)
        throw base::Error("The achievement icons are not loaded");
    return sheet->texture().region(iconArea(code));
}

display::Rect iconsReach() {
    display::Rect reach;
    // Unites the cells of every tier of every rule, with tiers counted from 1.
    for (const progress::AchievementRule& rule : progress::achievementRules())
        for (int tier = 1; tier <= rule.tierCount(); ++tier)
            reach = reach.united(iconArea(rule.code(tier)));
    // Measured from the sheet's corner, as the sheet must hold everything up to the farthest icon:
    // a last cell in column 3 and row 5 needs 384 by 576.
    return display::Rect::fromEdges(0, 0, reach.right(), reach.bottom());
}

} // namespace media
