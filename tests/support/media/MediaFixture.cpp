/*
 * Brings up the display and the services around it, then fits the stage to the window and, if
 * asked, loads the atlases. Afterwards it gathers the names that were asked for in vain.
 */
#include "support/media/MediaFixture.h"

#include "media/text/FontsAsset.h"
#include "support/TextFaults.h"

#include <cstdlib>

namespace support {
namespace {

constexpr double DESKTOP_DPI = 96;

} // namespace

MediaFixture::MediaFixture(const MediaOptions& options)
    : DisplayHarness({.pixelWidth = options.pixelWidth,
                      .pixelHeight = options.pixelHeight,
                      .audio = options.audio,
                      .touch = options.touch}),
      config({}, options.touch), geometry(options.pixelWidth, options.pixelHeight, DESKTOP_DPI),
      assets(options.package, storage.path()) {
    // Numbers are written with the system's separators, which must not decide a test.
    setenv("LC_ALL", "C", 1);
    // The globals and the stage size are in place before the typefaces and atlases load.
    globals.locale = options.locale;
    globals.resolution = geometry.resolution();
    stage().setSize(geometry.fillWidth, geometry.fillHeight);
    // A package that a test brings may hold no fonts, and then none are registered.
    if (assets.locate("fonts"))
        media::FontsAsset::registerTypefaces();
    if (options.atlases) {
        textures.onRendererInited();
        textures.loadSetting(media::Atlas::SettingA);
    }
}

// Joins three separate lists, so a name that two of them lack appears twice.
std::vector<std::string> MediaFixture::missingContent() const {
    std::vector<std::string> missing;
    for (const auto* names : {&resources.missingTexts(), &library.missingSymbols(), &textures.missingRegions()})
        missing.insert(missing.end(), names->begin(), names->end());
    return missing;
}

std::vector<std::string> MediaFixture::textFaults() {
    return support::textFaults(*this);
}

} // namespace support
