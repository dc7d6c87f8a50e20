/*
 * Ties ring menus, strikes and force-wave hints together by connecting their signals, so that
 * starting one dismisses the others, and passes map taps to the strikes. Game over cancels all
 * three.
 */
#include "game/PlayerActions.h"

namespace game {

PlayerActions::PlayerActions(const Battle& battle, display::DisplayObject& battlefield,
                             const display::DisplayObject& tips)
    : locations(battle), strikes(battle), waves(battle, tips) {
    _connections += locations.opening.connect([this] { strikes.cancel(); });
    _connections += locations.used.connect([this] { waves.hideHints(); });
    _connections += waves.tapped.connect([this] { locations.closeMenu(); });
    _connections += strikes.changed.connect([this] { putAway(); });
    _connections += battle.state.changed.connect([this](State state) {
        if (state == State::GameOver)
            cancelAll();
    });

    battlefield.setHitArea(display::Rect{0, 0, view::MAP_WIDTH, view::MAP_HEIGHT});
    // A click that follows a drag, or comes while the state is blocked, is not taken as a tap on
    // the map.
    _connections += battlefield.connect(display::Pointer::Click, [=, this, &battlefield](display::PointerEvent& event) {
        if (!battle.semaphore.afterDrag && !battle.state.isBlocked())
            tapMap(battlefield.globalToLocal(event.position));
    });
}

void PlayerActions::tapMap(display::Point mapPoint) {
    strikes.launchAt(mapPoint);
    putAway();
}

// Leaves the strike alone, because this also runs whenever `strikes.changed` fires; only
// `cancelAll` cancels the aiming too.
void PlayerActions::putAway() {
    locations.closeMenu();
    waves.hideHints();
}

void PlayerActions::cancelAll() {
    locations.closeMenu(true);
    strikes.cancel();
    waves.hideHints();
}

} // namespace game
