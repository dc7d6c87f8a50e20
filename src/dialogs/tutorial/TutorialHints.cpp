#include "dialogs/tutorial/TutorialHints.h"

#include "data/Resources.h"
#include "dialogs/tutorial/ClickArrow.h"
#include "game/Game.h"
#include "game/HudLayout.h"
#include "game/locations/LabelManager.h"
#include "view/View.h"
#include "world/World.h"

namespace dialogs {
namespace {

using data::Resources;
using display::Point;

/// Between a location's label and the tip of its arrow, on the map at its smallest.
constexpr double LIFT = 40;
constexpr double POINTING_UP_DEGREES = -180;

/// From the top right corner of the screen.
constexpr Point PLAY_TIP{-24, 35};
constexpr double PLAY_DEGREES = -135;

} // namespace

TutorialDeploy::TutorialDeploy(game::Game& game, const DeployHint& hint)
    : TutorialScreen(std::string(hint.name), game.state().hold(game::HoldKind::Hint)) {
    auto& arrow = add<ClickArrow>(hint.fromBelow ? POINTING_UP_DEGREES : 0, Resources::getText(hint.textKey));
    const Point onMap = view::View::transform3DToScreen(game.world().getLocations().at(hint.location)->position()) +
                        game::LabelManager::ANCHOR_OFFSET;
    const auto follow = [&game, &arrow, onMap, lift = hint.fromBelow ? LIFT : -LIFT] {
        arrow.setVisible(!game.semaphore().towerOpened);
        arrow.pointAt(game.gpuMenuLayer().localToGlobal(onMap) + Point{0, lift / game.view().camera().currentZoom()});
    };
    follow();
    everyFrame(follow);
    listen(game.world().build, [this] { finish(); });
}

TutorialPlay::TutorialPlay(game::BattleState& battle) : TutorialScreen("TutorialPlay", {}) {
    add<ClickArrow>(PLAY_DEGREES, Resources::getText("PUSHPLAY"))
        .pointAt(Point{game::screenRect().width, 0} + PLAY_TIP * game::buttonPanelScale());
    listen(battle.changed, [this] { finish(); });
}

} // namespace dialogs
