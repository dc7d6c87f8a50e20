#include "dialogs/tutorial/TutorialHints.h"

#include "data/Resources.h"
#include "dialogs/tutorial/ClickArrow.h"
#include "game/Game.h"
#include "game/HudLayout.h"
#include "view/View.h"
#include "world/World.h"

namespace dialogs {
namespace {

using data::Resources;
using display::Point;

/// Between a location and the tip of its arrow, on the map at its smallest: it shrinks as the map grows.
constexpr double LIFT = 40;
/// The map's vertical offsets from the middle of the screen are stretched by this much.
constexpr double VERTICAL_STRETCH = 1.19;
constexpr double POINTING_UP_DEGREES = -180;

/// From the top right corner of the screen.
constexpr Point PLAY_TIP{-24, 35};
constexpr double PLAY_DEGREES = -135;

/// Where the arrow of a location stands in the vector tree, from the menu layer that the camera moves and zooms.
Point arrowPlace(const display::DisplayObject& layer, Point onMap, bool fromBelow) {
    const double dx = std::trunc((onMap.x - layer.pivot().x) * layer.scaleX());
    const double dy = std::trunc((layer.pivot().y - onMap.y) * layer.scaleY() * VERTICAL_STRETCH);
    const double lift = LIFT / layer.scaleY();
    return {layer.x() + dx, layer.y() - dy + (fromBelow ? lift : -lift)};
}

} // namespace

TutorialDeploy::TutorialDeploy(game::Game& game, const DeployHint& hint, std::size_t location)
    : TutorialScreen(std::string(hint.name), game.state().hold(game::HoldKind::Hint)) {
    auto& arrow = add<ClickArrow>(hint.fromBelow ? POINTING_UP_DEGREES : 0, Resources::getText(hint.textKey));
    const Point onMap = view::View::transform3DToScreen(game.world().getLocations().at(location)->position());
    const auto follow = [&game, &arrow, onMap, fromBelow = hint.fromBelow] {
        arrow.setVisible(!game.semaphore().towerOpened);
        arrow.pointAt(arrowPlace(game.gpuMenuLayer(), onMap, fromBelow));
    };
    follow();
    everyFrame(follow);
    listen(game.world().build, [this] { finish(); });
}

TutorialPlay::TutorialPlay(game::BattleState& battle) : TutorialScreen("TutorialPlay", {}) {
    add<ClickArrow>(PLAY_DEGREES, Resources::getText("PUSHPLAY"))
        .pointAt(Point{game::screenRect().width, 0} + PLAY_TIP);
    listen(battle.changed, [this] { finish(); });
}

} // namespace dialogs
