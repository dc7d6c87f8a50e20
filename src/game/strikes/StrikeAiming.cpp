/*
 * Holds which strike is aimed and turns a tap into a launch. Buttons and keys choose through
 * toggle(), which does nothing while the battle is blocked; launchAt() hands the aimed strike to
 * the battle's orders and marks the ground if a launch results. Changes of the choice pass through
 * aim(), so that sound and signal follow only a real change.
 */
#include "game/strikes/StrikeAiming.h"

#include "display/Stage.h"
#include "world/strikes/MLRS.h"

namespace game {
namespace {

using levels::StrikeVariant;
using view::View;
using world::StrikeKind;

constexpr int SALVO_MARKERS = 25;

} // namespace

StrikeAiming::StrikeAiming(const Battle& battle) : _battle(battle) {
    _keys = display::Stage::getInstance().keyDown.connect([this](platform::Key key) {
        if (key == platform::Key::Digit1)
            toggle(StrikeKind::Air);
        else if (key == platform::Key::Digit2)
            toggle(StrikeKind::Artillery);
        else if (key == platform::Key::Escape && !_battle.state.isBlocked())
            cancel();
    });
}

void StrikeAiming::toggle(StrikeKind kind) {
    if (_battle.state.isBlocked())
        return;
    // Choosing the other strike switches directly if it can be called; if not, the present aim
    // stays.
    if (_aimed == kind)
        cancel();
    else if (_battle.orders.canStrike(kind))
        aim(kind);
}

void StrikeAiming::aim(std::optional<StrikeKind> kind) {
    if (std::exchange(_aimed, kind) == kind)
        return;
    if (kind)
        View::playBroadcast(kind == StrikeKind::Air ? "helicopter_select" : "bomber_select");
    // The new choice is already stored, so listeners that read aimed() see it.
    changed.emit();
}

void StrikeAiming::launchAt(display::Point mapPoint) {
    if (!_aimed)
        return;
    // Fractions are cut towards zero before the conversion: 10.9 becomes 10.
    const display::Point wholePixel{std::trunc(mapPoint.x), std::trunc(mapPoint.y)};
    if (const auto launch = _battle.orders.strike(*_aimed, View::transformScreenTo3DZ0(wholePixel)))
        showLaunch(*launch);
    // Runs even when the orders return no launch, and only after _aimed has been used.
    cancel();
}

void StrikeAiming::showLaunch(const levels::StrikeLaunch& launch) {
    view::GroundMarkers& markers = _battle.view.markers();
    switch (launch.variant) {
    case StrikeVariant::RocketRun:
        markers.showHelicopterAttackPoint(launch.target);
        View::playBroadcast("helicopter_attack", std::nullopt, media::BroadcastMode::Stack);
        break;
    case StrikeVariant::Howitzer: markers.showBombAttackPoint(launch.target); break;
    case StrikeVariant::RocketSalvo:
        markers.showClusterBombAttackPoint(launch.target, world::MLRS::RADIUS, SALVO_MARKERS);
        break;
    case StrikeVariant::MissileRun: break;
    }
}

} // namespace game
