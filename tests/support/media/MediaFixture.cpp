#include "support/media/MediaFixture.h"

#include "display/text/TextField.h"
#include "media/text/FontsAsset.h"

#include <cstdlib>

namespace support {
namespace {

constexpr double DESKTOP_DPI = 96;

/// True for what lies on another page of a scrolling window.
bool isScrolledAway(const display::DisplayObject& object) {
    for (const display::DisplayObject* holder = object.parent(); holder; holder = holder->parent())
        if (const auto window = holder->scrollRect()) {
            const display::Point corner = holder->parent()->localToGlobal(holder->position());
            const display::Rect shown{corner.x, corner.y, window->width, window->height};
            if (shown.intersected(object.stageBounds()).empty())
                return true;
        }
    return false;
}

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
    globals.locale = options.locale;
    globals.resolution = geometry.resolution();
    stage().setSize(geometry.fillWidth, geometry.fillHeight);
    if (assets.locate("fonts"))
        media::FontsAsset::registerTypefaces();
    if (options.atlases)
        textures.onRendererInited();
}

std::vector<std::string> MediaFixture::missingContent() const {
    std::vector<std::string> missing;
    for (const auto* names : {&resources.missingTexts(), &library.missingSymbols(), &textures.missingRegions()})
        missing.insert(missing.end(), names->begin(), names->end());
    return missing;
}

std::vector<std::string> MediaFixture::textFaults() {
    const display::Rect screen = display::Rect{0, 0, stage().width(), stage().height()}.inflated(0.5, 0.5);
    std::vector<std::string> faults;
    for (const display::TextField* field : findAll<display::TextField>()) {
        if (field->text().empty() || !isShown(*field) || isScrolledAway(*field))
            continue;
        if (field->overflows())
            faults.push_back("overflows its box: " + field->text());
        if (screen.united(field->stageBounds()) != screen.united(screen))
            faults.push_back("leaves the stage: " + field->text());
        if (!field->missingGlyphs().empty())
            faults.push_back("lacks a glyph: " + field->text());
    }
    return faults;
}

} // namespace support
