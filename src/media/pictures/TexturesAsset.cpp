#include "media/pictures/TexturesAsset.h"

#include "base/Error.h"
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

/// What goes with one resolution class.
struct ArtSize {
    std::string_view suffix;
    double scale;
    int tooltipFontPixels;
};

/// In the order of `data::Resolution`. A class may also use the sizes after its own.
constexpr ArtSize ART_SIZES[] = {{"-ld", 0.390625, 12}, {"-sd", 0.5, 15}, {"", 1, 31}};

std::span<const ArtSize> usableSizes() {
    return std::span(ART_SIZES).subspan(static_cast<std::size_t>(data::GlobalVars::getInstance().resolution));
}

struct TextureFile {
    std::filesystem::path path;
    ArtSize size;
};

std::optional<TextureFile> findBestFile(std::string_view pathPrefix) {
    for (const ArtSize& size : usableSizes())
        for (const char* format : {"bands", "png", "webp"})
            if (auto path = AssetManager::getInstance().locate(fmt::format("{}{}.{}", pathPrefix, size.suffix, format)))
                return TextureFile{std::move(*path), size};
    return std::nullopt;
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

std::string readText(const std::string& key) {
    return std::string(base::asText(AssetManager::getInstance().require(key)));
}

std::map<std::string, display::Point, std::less<>> readPivots(const std::string& key) {
    std::map<std::string, display::Point, std::less<>> pivots;
    for (const auto& [name, pivot] : data::JsonReader::parse(readText(key), key)["pivots"].members())
        pivots[name] = {std::trunc(pivot["x"].number()), std::trunc(pivot["y"].number())};
    return pivots;
}

} // namespace

void TexturesAsset::prefetch(std::string_view pathPrefix) {
    if (const auto file = findBestFile(pathPrefix); file && !_decoding.contains(file->path))
        _decoding[file->path] = base::WorkerPool::run([decode = PictureFile{file->path}] { return decode.read(); });
}

void TexturesAsset::reserve(std::string_view pathPrefix) {
    const auto file = findBestFile(pathPrefix);
    if (!file || _reserved.contains(file->path) || platform::Window::contextId() == 0)
        return;
    std::array<char, 24> header{};
    std::ifstream stream(file->path, std::ios::binary);
    stream.read(header.data(), header.size());
    const auto size = platform::BandedPicture::sizeOf(base::asBytes(std::string_view(header.data(), stream.gcount())));
    if (!size)
        return;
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
    return std::ranges::all_of(_decoding, [](const auto& job) { return base::isReady(job.second); });
}

bool TexturesAsset::prefetched(std::string_view pathPrefix) const {
    const auto file = findBestFile(pathPrefix);
    const auto job = file ? _decoding.find(file->path) : _decoding.end();
    return job == _decoding.end() || base::isReady(job->second);
}

void TexturesAsset::onRendererInited() {
    loadRegionAtlas(Atlas::Ui);
    loadRegionAtlas(Atlas::Game);
    _atlases.insert_or_assign(Atlas::Achievements, TextureAtlas(requireTexture(Atlas::Achievements).texture));
    registerBitmapFonts();
}

BestTexture TexturesAsset::loadBestTexture(std::string_view pathPrefix) {
    const auto file = findBestFile(pathPrefix);
    if (!file)
        return {};
    const PictureFile decode{file->path};
    auto job = _decoding.extract(file->path);
    const DecodedPicture picture = job ? job.mapped().get() : decode.read();
    const display::TextureOptions options{.scale = file->size.scale, .mipmaps = false};
    const auto* banded = std::get_if<platform::BandedPicture>(&picture);
    if (auto reserved = _reserved.extract(file->path); reserved && banded &&
                                                       banded->width() == reserved.mapped()->width() &&
                                                       banded->height() == reserved.mapped()->height()) {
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
    auto pivots = readPivots(prefix + ".json");
    // One region list, in full-size pixels, serves every size of a setting.
    auto atlas = TextureAtlas::fromXml(requireTexture(setting).texture, readText(prefix + ".xml"), 1);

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
    const auto [texture, suffix] = requireTexture(atlas);
    _atlases.insert_or_assign(atlas, TextureAtlas::fromXml(texture, readText(prefixOf(atlas) + suffix + ".xml")));
}

void TexturesAsset::registerBitmapFonts() {
    auto& fonts = display::Fonts::getInstance();
    for (const std::string family : {"domyouji-bmp", "eurostile-bmp"}) {
        const Texture sheet = getTexture(family, Atlas::Ui);
        fonts.addBitmapFont(family, sheet, readText("assets/fonts/" + family + ".fnt"));
    }

    const std::string prefix = fmt::format("assets/fonts/tahoma-bmp-{}", usableSizes().front().tooltipFontPixels);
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
    constexpr double CELL_SIZE = 96;
    const TextureAtlas* sheet = TexturesAsset::getInstance().getAtlas(Atlas::Achievements);
    if (!sheet)
        throw base::Error("The achievement icons are not loaded");
    const auto [column, row] = progress::Achievements::iconCell(code);
    return sheet->texture().region({column * CELL_SIZE, row * CELL_SIZE, CELL_SIZE, CELL_SIZE});
}

} // namespace media
