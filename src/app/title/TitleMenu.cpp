/*
 * Centres the start button and the row of flags beneath it, and turns clicks on them into the
 * `started` and `localeChosen` signals.
 */
#include "app/title/TitleMenu.h"

#include "data/ScreenGeometry.h"
#include "media/Library.h"
#include "widgets/buttons/Buttons.h"

#include <fmt/core.h>

namespace app {
namespace {

constexpr double BUTTON_RISE = 225;
constexpr double FLAGS_BELOW_BUTTON = 20;
constexpr double FLAG_HEIGHT = 24;
constexpr double FLAG_GAP = 22;

} // namespace

TitleMenu::TitleMenu() {
    setName(NAME);
    auto& start = add<widgets::MainMenuButtonStart>();
    start.setPosition((data::fillWidth() - start.width()) / 2, data::fillHeight() - BUTTON_RISE);
    start.onClick([this] { started.emit(); });
    addFlags(start.y() + start.height() + FLAGS_BELOW_BUTTON);
}

void TitleMenu::addFlags(double y) {
    auto& row = add<display::Container>();
    double x = 0;
    for (const data::Locale locale : data::AVAILABLE_LOCALES) {
        const std::string name = fmt::format("Flag_{}", data::localeCode(locale));
        auto& flag = row.addChild(media::picture(name));
        flag.setName(name);
        flag.setHeight(FLAG_HEIGHT);
        // Copies the vertical scale that the height gave, so that the picture keeps its
        // proportions. It must come before `width()` is read for the next flag's place.
        flag.setScaleX(flag.scaleY());
        flag.setX(x);
        flag.setUseHandCursor(true);
        flag.onClick([this, locale] { localeChosen.emit(locale); });
        x += flag.width() + FLAG_GAP;
    }
    // The row can be centred only now that its flags give it a width. The gap added after the last
    // flag stays in `x` alone.
    row.setPosition((data::fillWidth() - row.width()) / 2, y);
}

} // namespace app
