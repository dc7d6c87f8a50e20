/*
 * Draws the state of a strike button from pictures stacked at construction. Two discs, plain and
 * red, share one centre, and show() makes exactly one of them visible. No status is kept, so the
 * caller passes a full one at each change.
 */
#include "game/strikes/ButtonHelper.h"

#include "data/GlobalConstants.h"
#include "game/HudLayout.h"
#include "game/hud/Dial.h"

namespace game {
namespace {

constexpr Dial::Look DIAL{.tick = "button-helper-timer", .tickScale = 1.0 / 6, .radius = 28.5, .radiansPerTick = 0.07};
constexpr double AIMING_ALPHA = 0.6;
constexpr double INACTIVE_ALPHA = 0.4;

} // namespace

ButtonHelper::ButtonHelper(std::string name, std::string_view iconRegion) : GameUIConrol(std::move(name)) {
    _outerCircle = &addPicture(*this, "button-helper-outer", data::SCALE_HD);
    _outerCircle->setName("outerCircle");
    auto& face = add<display::Container>();
    face.setPosition(_outerCircle->bounds().center());
    face.setName("face");
    _innerCircle = &addCentered(face, "button-helper-inner", data::SCALE_HD);
    _innerCircle->setName("innerCircle");
    _innerCircleRed = &addCentered(face, "button-helper-inner-red", data::SCALE_HD);
    _innerCircleRed->setName("innerCircleRed");
    _dial = &face.add<Dial>(DIAL);
    _dial->setName("dial");
    _icon = &addCentered(face, iconRegion, data::SCALE_HD);
    _icon->setName("icon");
}

bool ButtonHelper::isDiscRed(double spawnReady) {
    constexpr double BLINKING_SHARE = 0.1;
    constexpr double BLINK_RATE = 300;
    if (spawnReady >= BLINKING_SHARE)
        return spawnReady < 1;
    // The square root makes the phase race at first and then slow down, to about 95 radians, some
    // 15 blinks, at a share of 0.1. At 0.0025 it is 15, whose sine is positive, so red; at 0.01 it
    // is 30, not red.
    return std::sin(BLINK_RATE * std::sqrt(spawnReady)) > 0;
}

void ButtonHelper::show(const Status& status) {
    const bool reloading = status.ready < 1;
    _dial->setVisible(reloading);
    _dial->setProgress(status.ready);
    // A ready button shows only its disc and icon.
    _outerCircle->setAlpha(reloading ? 1 : 0);

    const bool red = isDiscRed(status.spawnReady);
    _innerCircle->setVisible(!red);
    _innerCircleRed->setVisible(red);
    // Inactive outranks aiming: such a button stays at 0.4 even while its strike is aimed.
    _icon->setAlpha(!status.active ? INACTIVE_ALPHA : status.aiming ? AIMING_ALPHA : 1);
}

} // namespace game
