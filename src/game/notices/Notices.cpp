/*
 * Turns battle events into notices: an achievement becomes a toast, a new unit a tip, and a click
 * on a tip is tracked and passed on as unitInfoRequested. The two boxes live in the layers given
 * to the constructor; this class holds references to them and the connections that feed them.
 */
#include "game/notices/Notices.h"

#include "game/notices/AchieveWidget.h"
#include "game/notices/NewEnemyTip.h"
#include "progress/Achievements.h"
#include "services/Analytics.h"

namespace game {
namespace {

constexpr double STEPPED_BACK_ALPHA = 0.2;
constexpr double STEP_BACK_SECONDS = 0.2;

} // namespace

Notices::Notices(const Battle& battle, display::Container& hud, display::Container& inputLayer)
    : _toasts(hud.add<AchievementBox>()), _tips(inputLayer.add<TipBox>(battle.state)) {
    _connections += progress::Achievements::getInstance().achieved.connect([this](int code) { _toasts.show(code); });
    _connections += battle.world.newUnit.connect([this](const data::UnitInfo& unit) { _tips.show(unit.code); });
    _connections += _tips.tipClicked.connect([this](const std::string& code) {
        services::Analytics::getInstance().TrackEvent("UnitInfo Game", "Show", code);
        unitInfoRequested.emit(code);
    });
}

const display::DisplayObject& Notices::tips() const {
    return _tips;
}

// Only visibility changes here; the connections stay, so later notices are still added, unseen.
void Notices::close() {
    _toasts.setVisible(false);
    _tips.setVisible(false);
}

void Notices::setSteppedBack(bool steppedBack) {
    // A repeated call with the same value starts no new tweens.
    if (std::exchange(_steppedBack, steppedBack) == steppedBack)
        return;
    for (display::DisplayObject* box : std::initializer_list<display::DisplayObject*>{&_toasts, &_tips}) {
        box->setTouchable(!steppedBack);
        box->tween(STEP_BACK_SECONDS).alpha(steppedBack ? STEPPED_BACK_ALPHA : 1).ease(display::Ease::OutCubic);
    }
}

} // namespace game
