/*
 * Looks up pictures, clips, compositions and sounds by symbol name and builds display objects from
 * them. The constructor reads the manifest and its sets into one table of symbols, which holds
 * file names and measures but no pixels. Textures are loaded on first use, kept in the table and
 * shared with whoever asks. A periodic sweep drops those that only the table still holds, and a
 * later request loads them again. A symbol that cannot be given is logged and does not stop the
 * caller with an exception.
 */
#include "media/Library.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/WorkerPool.h"
#include "data/AssetManager.h"
#include "data/JsonReader.h"
#include "media/clips/Composition.h"
#include "media/pictures/PictureFile.h"
#include "platform/Heap.h"

#include <algorithm>

namespace media {
namespace {

using data::JsonReader;

/// Long enough for a picture to survive the step from one screen to the next and back.
constexpr double SWEEP_SECONDS = 20;
constexpr double MIN_SCALE = 0.01;
constexpr double MAX_SCALE = 100;
constexpr int MAX_FRAMES = 4096;

std::filesystem::path packaged(const std::string& file) {
    return data::AssetManager::getInstance().packagePath("assets/" + file);
}

// Only a missing file gives nullopt; the constructor decides whether that is fatal.
std::optional<JsonReader> readList(const std::string& name) {
    const std::string file = "library/" + name + ".json";
    if (const auto bytes = base::readFile(packaged(file)))
        return JsonReader::parse(base::asText(*bytes), file);
    base::log::warning("{} is missing", file);
    return std::nullopt;
}

display::Point readPair(const JsonReader& pair) {
    const std::vector<JsonReader> numbers = pair.items();
    if (numbers.size() != 2)
        pair.expected("two numbers");
    return {numbers[0].number(), numbers[1].number()};
}

} // namespace

Library::Library() : _sweep(platform::Scheduler::getInstance().every(SWEEP_SECONDS, [this] { releaseUnused(); })) {
    const auto manifest = readList("manifest");
    // Nothing can be found without the manifest, so this throws, whereas a missing set below costs
    // only its own symbols.
    if (!manifest)
        throw base::Error("The resource library is missing");
    for (const JsonReader& set : (*manifest)["sets"].items()) {
        const auto list = readList(set.text());
        if (!list)
            continue;
        // Names are shared by all sets, and emplace refuses a second entry of the same name, which
        // is treated as an error in the data.
        for (const auto& [name, entry] : list->members())
            if (!_symbols.emplace(name, readSymbol(entry)).second)
                entry.fail("another set has this symbol too");
    }
}

Library::Symbol Library::readSymbol(const JsonReader& entry) {
    static constexpr data::Word<Kind> KINDS[] = {
        {"picture", Kind::Picture}, {"clip", Kind::Clip}, {"composition", Kind::Composition}, {"sound", Kind::Sound}};

    Symbol symbol;
    symbol.kind = entry["type"].choice(KINDS);
    symbol.file = packaged(entry["file"].text());
    if (const auto scale = entry.find("scale"))
        symbol.scale = scale->numberIn(MIN_SCALE, MAX_SCALE);
    if (const auto origin = entry.find("origin"))
        symbol.origin = readPair(*origin);
    // Only clips need these measures. The lower limit of 1 means that a clip has at least one
    // frame.
    if (symbol.kind == Kind::Clip) {
        symbol.frameSize = readPair(entry["frameSize"]);
        symbol.frameCount = entry["frameCount"].integerIn(1, MAX_FRAMES);
    }
    return symbol;
}

// Starts decoding on a worker and returns at once; load picks up the result. A picture that is
// loaded or already being decoded is left alone.
void Library::prefetch(std::string_view name) {
    if (Symbol* symbol = find(name, Kind::Picture); symbol && !symbol->texture && !symbol->decoding.valid())
        symbol->decoding = base::WorkerPool::run(PictureFile{symbol->file});
}

display::Texture Library::getTexture(std::string_view name) {
    const Symbol* symbol = load(name, Kind::Picture);
    return symbol ? symbol->texture : display::Texture();
}

// Never null: a missing picture gives an image without a texture, so callers can place it all the
// same.
std::unique_ptr<display::Image> Library::getBitmap(std::string_view name) {
    auto image = std::make_unique<display::Image>();
    if (const Symbol* symbol = load(name, Kind::Picture)) {
        image->setTexture(symbol->texture);
        image->setPivot(symbol->origin);
    }
    return image;
}

std::unique_ptr<display::MovieClip> Library::getAnimatedSymbol(std::string_view name) {
    // Asks with is and not find, which would log a warning for each name that is a clip.
    return is(name, Kind::Composition) ? getComposition(name) : getFlipBook(name);
}

std::unique_ptr<display::MovieClip> Library::getComposition(std::string_view name) {
    // Pieces are clips or pictures. A composition inside another is not built: getBitmap logs it
    // and gives an empty image.
    const auto piece = [this](const std::string& symbol) -> std::unique_ptr<display::DisplayObject> {
        if (auto flipBook = is(symbol, Kind::Clip) ? getFlipBook(symbol) : nullptr)
            return flipBook;
        return getBitmap(symbol);
    };
    try {
        // The name must belong to a composition, as getAnimatedSymbol has made sure before it
        // calls.
        const std::filesystem::path& file = find(name, Kind::Composition)->file;
        const auto bytes = base::readFile(file);
        if (!bytes)
            throw base::Error("its file is missing");
        return Composition(JsonReader::parse(base::asText(*bytes), file.filename().string())).build(piece);
    } catch (const base::Error& error) {
        noteMissing(name, error.what());
        return nullptr;
    }
}

std::unique_ptr<display::MovieClip> Library::getFlipBook(std::string_view name) {
    const Symbol* symbol = load(name, Kind::Clip);
    if (!symbol)
        return nullptr;

    // The frame size is divided by the scale to match the texture's own measure. A frameSize of
    // 200 at scale 2 gives cells of 100, so a texture 1000 wide has 10 columns, and frame 23 lies
    // in row 2, column 3.
    const display::Point size = symbol->frameSize * (1 / symbol->scale);
    // Rounding absorbs small differences in width, and the minimum of 1 keeps the divisions by
    // columns below valid.
    const int columns = std::max(1, base::toInt(std::round(symbol->texture.width() / size.x)));
    std::vector<display::Texture> frames;
    for (int frame = 0; frame < symbol->frameCount; ++frame) {
        const int row = frame / columns;
        frames.push_back(symbol->texture.region({frame % columns * size.x, row * size.y, size.x, size.y}));
    }
    auto clip = std::make_unique<display::MovieClip>(std::move(frames));
    clip->setPivot(symbol->origin);
    return clip;
}

std::optional<std::filesystem::path> Library::getSound(std::string_view name) {
    const Symbol* symbol = find(name, Kind::Sound);
    return symbol ? std::optional(symbol->file) : std::nullopt;
}

void Library::releaseUnused() {
    // The entries themselves stay, with their file and measures, so load can fetch a dropped
    // texture again.
    for (auto& [name, symbol] : _symbols)
        if (symbol.texture.unique())
            symbol.texture = {};
    platform::heap::handBack();
}

void Library::releaseUnusedSoon() {
    // Runs from the scheduler and not inside this call, so that the caller can first let go of the
    // textures it still holds.
    _soon = platform::Scheduler::getInstance().after(0, [this] { releaseUnused(); });
}

bool Library::is(std::string_view name, Kind kind) const {
    const auto entry = _symbols.find(name);
    return entry != _symbols.end() && entry->second.kind == kind;
}

// Unlike is, this logs a failure, and it tells an unknown name from one of the wrong kind.
Library::Symbol* Library::find(std::string_view name, Kind kind) {
    const auto entry = _symbols.find(name);
    if (entry != _symbols.end() && entry->second.kind == kind)
        return &entry->second;
    noteMissing(name, entry == _symbols.end() ? "there is no such symbol" : "it is of another kind");
    return nullptr;
}

const Library::Symbol* Library::load(std::string_view name, Kind kind) {
    Symbol* symbol = find(name, kind);
    // A texture that is already there is returned before the clearing below, so asking for a
    // loaded clip does not drop other sheets.
    if (!symbol || symbol->texture)
        return symbol;
    // A sheet is large, and a player can leaf through twenty of them between two sweeps.
    if (kind == Kind::Clip)
        for (auto& [otherName, other] : _symbols)
            if (other.kind == Kind::Clip && other.texture.unique())
                other.texture = {};
    try {
        // Reduced copies of a clip's sheet would mix neighbouring frames.
        const display::TextureOptions options{.scale = symbol->scale, .mipmaps = kind == Kind::Picture};
        // get waits if the worker is not done yet. The future is swapped for an empty one first,
        // so after a failure the next call reads the file directly.
        if (symbol->decoding.valid())
            symbol->texture =
                display::Texture::load(std::exchange(symbol->decoding, {}).get(), PictureFile{symbol->file}, options);
        else
            symbol->texture = display::Texture::load(PictureFile{symbol->file}, options);
        return symbol;
    } catch (const base::Error& error) {
        noteMissing(name, error.what());
        return nullptr;
    }
}

void Library::noteMissing(std::string_view name, std::string_view reason) {
    // One warning for each name, with the first reason; getters that are called repeatedly would
    // otherwise flood the log.
    if (_missing.emplace(name).second)
        base::log::warning("The library cannot give \"{}\": {}", name, reason);
}

std::unique_ptr<display::Image> pictureIn(std::string_view name, const display::Rect& box) {
    auto image = picture(name);
    const display::Texture& texture = image->texture();
    // The smaller ratio makes the whole picture fit undistorted: 200 by 100 in a box of 50 by 50
    // gets min(0.25, 0.5) and becomes 50 by 25. Without a texture there is no size to divide by.
    if (texture)
        image->setScale(std::min(box.width / texture.width(), box.height / texture.height()));
    image->centerPivot();
    image->setPosition(box.center());
    return image;
}

} // namespace media
