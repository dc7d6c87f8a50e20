/*
 * Turns a player's actions into single calls: a helper finds an object by name, clicks its centre
 * and runs the game on until the animation is over. begin() must come first, since the others need
 * a running battle. order() chains openMenu() and confirm(), which taps twice under a finger
 * because the first tap merely previews.
 */
#include "play/battle/BattleFixture.h"

#include "display/text/TextField.h"
#include "support/game/SmallBattle.h"

namespace play {
namespace {

constexpr double ANIMATION_SECONDS = 0.5;

// Overrides any touch setting in the options, so the harness and _controls cannot disagree.
support::HarnessOptions with(Controls controls, support::HarnessOptions options) {
    options.touch = controls == Controls::Touch;
    return options;
}

} // namespace

BattleFixture::BattleFixture(Controls controls, support::HarnessOptions harnessOptions)
    : GameHarness(with(controls, harnessOptions)), _controls(controls) {}

void BattleFixture::begin() {
    progress::initialGamestate request;
    request.leveldata = support::smallBattle();
    launch(request);
    advance(ANIMATION_SECONDS);
}

int BattleFixture::itemAt(int location) {
    return world().getLocations().at(static_cast<std::size_t>(location))->skill();
}

const progress::LevelStatistics& BattleFixture::statistics() {
    return progress::GameState::getInstance().getState();
}

std::string BattleFixture::reads(std::string_view name) {
    advance(ANIMATION_SECONDS);
    return get<display::TextField>(name).text();
}

bool BattleFixture::isOnScreen(std::string_view name) {
    const display::Rect box = get(name).stageBounds();
    return box.x >= 0 && box.y >= 0 && box.right() <= stage().width() && box.bottom() <= stage().height();
}

void BattleFixture::openMenu(int location) {
    click(centreOf(fmt::format("location{}", location)));
    advance(ANIMATION_SECONDS);
}

void BattleFixture::confirm(std::string_view name) {
    const display::Point centre = centreOf(name);
    if (_controls == Controls::Touch)
        click(centre);
    click(centre);
}

void BattleFixture::order(int location, int item) {
    openMenu(location);
    confirm(fmt::format("item{}", item));
    advance(ANIMATION_SECONDS);
}

void BattleFixture::zoomTo(double zoomLevel) {
    // zoom() takes a factor, not a level: to reach 2 from 1.6 it is given 1.25.
    zoom(OPEN_GROUND, zoomLevel / game().view().camera().currentZoom());
    advance(ANIMATION_SECONDS);
}

// PrintTo() supplies the parameter names, so the tests end in "Mouse" or "Touch".
INSTANTIATE_TEST_SUITE_P(Battle, EitherControls, testing::Values(Controls::Mouse, Controls::Touch),
                         testing::PrintToStringParamName());

} // namespace play
