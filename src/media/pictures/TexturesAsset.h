#pragma once

#include "base/Service.h"
#include "display/texture/TextureAtlas.h"
#include "media/pictures/PictureFile.h"

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace media {

enum class Atlas { Ui, Game, Achievements, SettingA, SettingB };

/// One size of the pictures, and what goes with the resolution class of that name.
struct ArtSize {
    std::string_view suffix;
    /// Pixels for each pixel of the full size.
    double scale;
    int tooltipFontPixels;
};

/// In the order of `data::Resolution`. A class may also use the sizes after its own.
inline constexpr ArtSize ART_SIZES[] = {{"-ld", 0.390625, 12}, {"-sd", 0.5, 15}, {"", 1, 31}};
/// A picture's file is the prefix, the size's suffix and one of these, tried in this order.
inline constexpr std::string_view PICTURE_FORMATS[] = {"bands", "png", "webp"};

/// The files of an atlas, for a check of files before the game reads them.
struct AtlasFiles {
    enum class List {
        /// Each size of the picture has a list of its own, at the prefix and the size's suffix, in its own pixels.
        OwnPixels,
        /// One list at the prefix serves every size, in full-size pixels.
        FullSizePixels,
        /// The picture is cut by rules of the game.
        None,
    };

    std::string prefix;
    List list;
    /// Of the region list.
    std::string_view extension;
};

struct BestTexture {
    /// Empty when no size of the picture exists.
    display::Texture texture;
    /// "-ld", "-sd" or "".
    std::string suffix;
};

/// The texture atlases in the size that suits the screen, and the bitmap fonts. A texture measures full-size pixels
/// whichever file served it. Only one terrain setting is held at a time.
///
/// Decoding a picture takes far longer than a frame, so whoever knows early what they will load can `prefetch` it.
class TexturesAsset : public base::Service<TexturesAsset> {
public:
    /// Starts decoding the best size of a picture, such as "assets/atlas1", on a worker.
    void prefetch(std::string_view pathPrefix);
    /// The same for all that `onRendererInited` loads.
    void prefetchStartUp();
    /// The same for `loadSetting`, unless that setting is current.
    void prefetchSetting(Atlas setting);
    /// Makes room on the GPU for the best size of a banded picture, which `loadBestTexture` then only fills. Needs
    /// the GPU; does nothing for other pictures.
    void reserve(std::string_view pathPrefix);
    /// False while loading would have to wait for a worker.
    [[nodiscard]] bool prefetched() const;
    /// The same for one picture only.
    [[nodiscard]] bool prefetched(std::string_view pathPrefix) const;

    /// Builds the atlases of the menus and the bitmap fonts. Throws `base::Error`.
    void onRendererInited();
    /// Throws `base::Error` for a file that is no picture.
    [[nodiscard]] BestTexture loadBestTexture(std::string_view pathPrefix);
    /// The atlases of this registry.
    [[nodiscard]] static std::vector<AtlasFiles> atlasFiles();
    /// The asset key of the file that `loadBestTexture` would load, if there is any.
    [[nodiscard]] static std::optional<std::string> bestFileKey(std::string_view pathPrefix);

    /// Makes `SettingA` or `SettingB` current and drops the other. When it throws, the former setting stays.
    void loadSetting(Atlas setting);
    [[nodiscard]] std::optional<Atlas> currentSetting() const { return _setting; }

    /// An empty texture when the atlas has no such region, which is noted. Throws when the atlas is not loaded.
    [[nodiscard]] display::Texture getTexture(std::string_view name, Atlas atlas);
    /// Null when it is not loaded.
    [[nodiscard]] const display::TextureAtlas* getAtlas(Atlas atlas) const;
    [[nodiscard]] std::optional<display::Point> getPivot(std::string_view name, Atlas setting) const;

    /// The regions that were asked for in vain so far, for the content checks.
    [[nodiscard]] const std::set<std::string>& missingRegions() const { return _missingRegions; }

private:
    [[nodiscard]] BestTexture requireTexture(Atlas atlas);
    void loadRegionAtlas(Atlas atlas);
    void registerBitmapFonts();

    std::map<Atlas, display::TextureAtlas> _atlases;
    std::optional<Atlas> _setting;
    std::map<std::string, display::Point, std::less<>> _pivots;
    std::map<std::filesystem::path, std::future<DecodedPicture>> _decoding;
    std::map<std::filesystem::path, std::shared_ptr<display::TexturePage>> _reserved;
    std::set<std::string> _missingRegions;
};

/// A region of the interface atlas or of the battlefield atlas.
[[nodiscard]] display::Texture uiTexture(std::string_view name);
[[nodiscard]] display::Texture gameTexture(std::string_view name);

/// The icon of an achievement code (10 x group + tier), 96 units square.
[[nodiscard]] display::Texture achievementTexture(int code);
/// From the top left corner of the achievement icons' sheet to the far corner of the last icon, in units.
[[nodiscard]] display::Rect iconsReach();

} // namespace media
