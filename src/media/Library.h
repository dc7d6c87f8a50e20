#pragma once

#include "base/Service.h"
#include "display/scene/Image.h"
#include "display/scene/MovieClip.h"
#include "platform/Scheduler.h"

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace data {
class JsonReader;
}

namespace media {

/// The resource library: pictures, clips and sounds by symbol name, as assets/library/manifest.json lists them.
///
/// Pictures come at their size in stage points. One is decoded when it is first asked for, and leaves the GPU a while
/// after its last use. A missing or damaged symbol is logged once and shows as nothing.
class Library : public base::Service<Library> {
public:
    /// Reads the lists, but no picture. Throws `data::DataError` for a malformed list.
    Library();

    [[nodiscard]] bool hasResource(std::string_view name) const { return _symbols.contains(name); }

    /// Has a worker decode a picture that is soon to be asked for, so that `getTexture` or `getBitmap` then only
    /// uploads it.
    void prefetch(std::string_view name);
    [[nodiscard]] display::Texture getTexture(std::string_view name);
    /// Never null. The picture's pivot is the symbol's origin.
    [[nodiscard]] std::unique_ptr<display::Image> getBitmap(std::string_view name);
    /// A flip book or a `Composition`; null when there is no such clip.
    [[nodiscard]] std::unique_ptr<display::MovieClip> getAnimatedSymbol(std::string_view name);
    /// Where the recording lies, so that a worker can read it.
    [[nodiscard]] std::optional<std::filesystem::path> getSound(std::string_view name);

    /// Frees the pictures that nothing shows, and hands the heap's free memory back to the system, where pictures
    /// freed elsewhere may have left it. It also happens by itself from time to time.
    void releaseUnused();
    /// The same, once the objects that the current event lets go of have been destroyed.
    void releaseUnusedSoon();

    /// The symbols that were asked for in vain so far, for the content checks.
    [[nodiscard]] const std::set<std::string>& missingSymbols() const { return _missing; }

private:
    enum class Kind { Picture, Clip, Composition, Sound };

    struct Symbol {
        Kind kind = Kind::Picture;
        std::filesystem::path file;
        /// Pixels per point.
        double scale = 1;
        display::Point origin;
        /// In pixels.
        display::Point frameSize;
        int frameCount = 1;
        display::Texture texture;
        /// Set by `prefetch` until the picture is loaded.
        std::future<platform::Bitmap> decoding;
    };

    [[nodiscard]] static Symbol readSymbol(const data::JsonReader& entry);
    [[nodiscard]] Symbol* find(std::string_view name, Kind kind);
    [[nodiscard]] const Symbol* load(std::string_view name, Kind kind);
    [[nodiscard]] bool is(std::string_view name, Kind kind) const;
    [[nodiscard]] std::unique_ptr<display::MovieClip> getFlipBook(std::string_view name);
    [[nodiscard]] std::unique_ptr<display::MovieClip> getComposition(std::string_view name);
    void noteMissing(std::string_view name, std::string_view reason);

    std::map<std::string, Symbol, std::less<>> _symbols;
    std::set<std::string> _missing;
    platform::Timer _sweep;
    platform::Timer _soon;
};

/// A picture of the library, ready for `addChild`.
[[nodiscard]] inline std::unique_ptr<display::Image> picture(std::string_view name) {
    return Library::getInstance().getBitmap(name);
}

/// The same, scaled evenly to the largest size that fits the box, and centred in it.
[[nodiscard]] std::unique_ptr<display::Image> pictureIn(std::string_view name, const display::Rect& box);

} // namespace media
