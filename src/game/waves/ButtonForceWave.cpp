#include "game/waves/ButtonForceWave.h"

#include "base/Math.h"
#include "data/GlobalConstants.h"
#include "display/Stage.h"
#include "game/HudLayout.h"
#include "game/hud/Dial.h"
#include "game/input/GameUIConrol.h"
#include "game/tooltips/Tooltip.h"

namespace game {
namespace {

using display::Point;
using display::Rect;

constexpr Dial::Look DIAL{.tick = "dovrel-progress", .tickScale = 0.5, .radius = 18, .radiansPerTick = 0.08};
constexpr double RING_RADIUS = 28;
constexpr double FADE_SECONDS = 0.5;
constexpr double PULSES_PER_SECOND = 1.6;
constexpr double PULSE_SWELL = 0.05;

/// Between these distances from home, in map pixels, the marker shrinks to half its size and loses its disc.
constexpr double NEAR_HOME = 100;
constexpr double FAR_FROM_HOME = 200;

constexpr double HINT_OFFSET = 15;
constexpr double HINT_MARGIN = 5;

} // namespace

ButtonForceWave::ButtonForceWave(std::string name, Point home, double direction, std::string hint,
                                 const display::DisplayObject& obstacle)
    : _home(home), _hint(std::move(hint)), _obstacle(obstacle), _dovrel(add<GameUIConrol>(std::move(name))) {
    addCentered(_dovrel, "dovrel-background", data::SCALE_HD).setRotation(direction - base::PI / 2);
    _disc = &addCentered(_dovrel, "dovrel", data::SCALE_HD);
    _dial = &_dovrel.add<Dial>(DIAL);
    _dovrel.setHitArea(Rect{}.inflated(RING_RADIUS, RING_RADIUS));
    setPosition(home);

    listen(_dovrel.mouseDown, [this] { pressed.emit(); });
    listen(_dovrel.click, [this] { tap(); });
    listen(_dovrel.rollOver, [this] { showHint(false); });
    listen(_dovrel.rollOut, [this] { hideHint(); });
    everyFrame([this] {
        keepOnScreen();
        pulse();
        placeHint();
    });
}

void ButtonForceWave::onAddedToStage() {
    setScale(0);
    setAlpha(0);
    tween(FADE_SECONDS).scale(1).alpha(1).ease(display::Ease::Linear);
}

void ButtonForceWave::fadeOut() {
    hideHint();
    setTouchable(false);
    tween(FADE_SECONDS).scale(0).alpha(0).ease(display::Ease::Linear).onComplete([this] { removeFromParent(); });
}

void ButtonForceWave::setProgress(double progress) {
    _dial->setProgress(progress);
}

void ButtonForceWave::tap() {
    if (!_hintBox) {
        showHint(true);
        return;
    }
    hideHint();
    forceWave.emit();
}

void ButtonForceWave::showHint(bool tapped) {
    if (_hintBox)
        return;
    _hintBox = parent()->add<TextTooltip>("waveHint", _hint, "tooltip-wave");
    placeHint();
    armed.emit(tapped);
}

void ButtonForceWave::hideHint() {
    if (_hintBox)
        _hintBox->removeFromParent();
}

Point ButtonForceWave::nearestFreePlace(double scale) const {
    const display::Container& layer = *parent();
    const Point home = layer.localToGlobal(_home);
    const double radius = RING_RADIUS * scale * layer.scaleX();
    Rect ring = Rect{home.x, home.y, 0, 0}.inflated(radius, radius);
    ring = ring.translated(shiftIntoView(ring, 0));
    if (const Rect covered = _obstacle.stageBounds(); !covered.intersected(ring).empty())
        ring.x = covered.right();
    return layer.globalToLocal(ring.center());
}

void ButtonForceWave::keepOnScreen() {
    // Measured at full size: were size and place to depend on each other, the marker could flicker between two places.
    const double fullScale = steadyScale(*parent());
    const double distance = std::clamp((nearestFreePlace(fullScale) - _home).length(), NEAR_HOME, FAR_FROM_HOME);
    _baseScale = fullScale * NEAR_HOME / distance;
    _disc->setAlpha((FAR_FROM_HOME - distance) / (FAR_FROM_HOME - NEAR_HOME));
    setPosition(nearestFreePlace(_baseScale));
}

void ButtonForceWave::pulse() {
    if (!_hintBox)
        ++_ticks;
    const double wave = std::sin(base::TWO_PI * _ticks * PULSES_PER_SECOND / display::Stage::FRAME_RATE);
    _dovrel.setScale(_baseScale * (1 + PULSE_SWELL * (1 + wave) / 2));
}

void ButtonForceWave::placeHint() {
    if (!_hintBox)
        return;
    const display::Container& layer = *parent();
    _hintBox->setScale(steadyScale(layer));

    // The box opens towards the middle of the screen.
    const Point marker = layer.localToGlobal(position());
    const Point middle = screenRect().center();
    const double offset = HINT_OFFSET * _baseScale * layer.scaleX();
    Rect box = _hintBox->stageBounds();
    box.x = marker.x < middle.x ? marker.x + offset : marker.x - offset - box.width;
    box.y = marker.y < middle.y ? marker.y + offset : marker.y - offset - box.height;
    _hintBox->setPosition(layer.globalToLocal(snapToPixel(box.topLeft() + shiftIntoView(box, HINT_MARGIN))));
}

} // namespace game
