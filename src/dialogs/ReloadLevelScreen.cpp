/*
 * Builds a modal as large as the screen, with an enlarged spinner at its middle.
 */
#include "dialogs/ReloadLevelScreen.h"

#include "game/HudLayout.h"
#include "widgets/decorations/Loading.h"

namespace dialogs {
namespace {

constexpr double SPINNER_SCALE = 1.5;

} // namespace

ReloadLevelScreen::ReloadLevelScreen()
    : FormModal({.size = {game::screenRect().width, game::screenRect().height}, .holdsBattle = false}) {
    setName("gamereload");
    // Full opacity keeps the battle from showing through.
    modalframe().setAlpha(1);

    auto& spinner = add<widgets::Loading>();
    spinner.setScale(SPINNER_SCALE);
    spinner.setPosition(frame().center());
}

} // namespace dialogs
