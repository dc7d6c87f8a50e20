/*
 * Runs the marker of a coming wave: on each frame it moves the marker between its road entry and
 * the screen's edge, makes it pulse, and places its hint. The steps run in that order because the
 * later ones read the position and `_baseScale` that keepOnScreen() sets. `_hintBox` doubles as
 * the armed state, on which tap(), showHint(), pulse() and placeHint() branch. The frame steps use
 * parent(), so the marker needs a layer around it while they run.
 */
#include "game/waves/ButtonForceWave.h"

#include "base/Math.h"
#include "data/GlobalConstants.h"
#include "data/ScreenGeometry.h"
#include "display/Stage.h"
#include "game/HudLayout.h"
#include "game/hud/Dial.h"
#include "game/input/GameUIConrol.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"

#include <ranges>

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

constexpr double HINT_WIDTH = 105;
constexpr double HINT_LINE_HEIGHT = 14;
constexpr Point HINT_TEXT_POSITION{5, 5};
constexpr double HINT_FRAME_ROOM = 10;
/// From the marker's centre to the hint's nearest corner, in the marker's units.
constexpr double HINT_OFFSET = 15;
/// To the right and bottom edges of the screen, in stage points.
constexpr double HINT_EDGE_ROOM = 5;
/// Above the bottom edge, where the panels in the bottom corners stand, for a hint that lies in front of them.
constexpr double LEFT_CORNER_ROOM = 75;
constexpr double LEFT_CORNER_WIDTH = 160;
constexpr double RIGHT_CORNER_ROOM = 45;
constexpr double RIGHT_CORNER_WIDTH = 105;

// The height comes from counting line breaks, the width from the laid-out text. Two lines, the
// longer one 60 wide, give a field of 60 by 28 and a background of 70 by 38. An empty hint still
// counts as one line.
std::unique_ptr<display::Container> makeHintBox(const std::string& hint) {
    auto box = std::make_unique<display::Container>();
    box->setName("waveHint");
    box->setTouchable(false);
    const auto lines = static_cast<double>(std::ranges::count(hint, '\n') + 1);
    auto& text = box->add<media::SmartTextField>(hint, "tooltip-wave");
    text.setName("desc");
    text.setPosition(HINT_TEXT_POSITION);
    text.setWidth(HINT_WIDTH);
    text.setHeight(lines * HINT_LINE_HEIGHT);
    text.setWidth(text.textWidth());
    const Rect bounds = text.bounds();
    box->addChildAt(media::GraphicTools::getRoundedBackground(bounds.width + HINT_FRAME_ROOM,
                                                              std::trunc(bounds.height) + HINT_FRAME_ROOM),
                    0);
    return box;
}

} // namespace

ButtonForceWave::ButtonForceWave(std::string name, Point home, double direction, std::string hint,
                                 const display::DisplayObject& obstacle)
    : _home(home), _hint(std::move(hint)), _obstacle(obstacle), _dovrel(add<GameUIConrol>(std::move(name))) {
    _ring = &addCentered(_dovrel, "dovrel-background", data::SCALE_HD);
    _ring->setName("externalCircle");
    _ring->setRotation(direction - base::PI / 2);
    _disc = &addCentered(_dovrel, "dovrel", data::SCALE_HD);
    _disc->setName("internalCircle");
    _dial = &_dovrel.add<Dial>(DIAL);
    _dial->setName("dial");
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

// The fade scales the marker itself while pulse() scales `_dovrel` inside it, so neither
// overwrites the other.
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
    // Disarmed before the signal goes out, so after a refusal by the listener it takes a fresh tap
    // or hover to try again.
    hideHint();
    forceWave.emit();
}

void ButtonForceWave::showHint(bool tapped) {
    if (_hintBox)
        return;
    _hintBox = parent()->addChild(makeHintBox(_hint));
    // A zero width makes placeHint() measure the new box, and the call right below gives it a
    // place without waiting for the next frame.
    _hintSize = {};
    placeHint();
    armed.emit(tapped);
}

void ButtonForceWave::hideHint() {
    if (_hintBox)
        _hintBox->removeFromParent();
}

void ButtonForceWave::keepOnScreen() {
    const display::Container& layer = *parent();
    const double zoom = layer.scaleX();
    const Rect ring = _ring->stageBounds();
    const Rect screen = screenRect();
    // `before` and `after` are the ring's distances inside the two edges on the stage, negative
    // when outside; dividing by the zoom turns them into layer units. At zoom 2, a ring 10 beyond
    // the left edge moves right by 5. When it is on the screen, 30 right of home and with 40 free
    // on the left, it goes back by min(30, 20) = 20.
    const auto follow = [zoom](double& place, double home, double before, double after) {
        if (before < 0) {
            place -= before / zoom;
        } else if (after < 0) {
            place += after / zoom;
        } else {
            // Back towards home, as far as the screen lets it go.
            const double away = place - home;
            place -= away > 0 ? std::min(away, before / zoom) : std::max(away, -after / zoom);
        }
    };
    // `ring` was measured at the old position, so the obstacle test below shifts it by the pending
    // move.
    Point place = position();
    follow(place.x, _home.x, ring.x - screen.x, screen.right() - ring.right());
    follow(place.y, _home.y, ring.y - screen.y, screen.bottom() - ring.bottom());
    // Under the tips a tap would open a tip instead, so the marker stands just right of them.
    if (const Rect covered = _obstacle.stageBounds();
        !covered.intersected(ring.translated((place - position()) * zoom)).empty())
        place.x += (covered.right() - ring.translated((place - position()) * zoom).x) / zoom;
    setPosition(place);

    const double distance = (place - _home).length();
    // At 125 from home the disc has alpha 0.75 and the size factor is 100 / 125 = 0.8; at 200 the
    // factor reaches 0.5 without a jump.
    const double share = std::clamp((distance - NEAR_HOME) / (FAR_FROM_HOME - NEAR_HOME), 0.0, 1.0);
    _baseScale = steadyScale(layer) * (distance >= FAR_FROM_HOME ? 0.5
                                       : distance > NEAR_HOME    ? NEAR_HOME / distance
                                                                 : 1);
    _disc->setAlpha(1 - share);
    _disc->setVisible(distance < FAR_FROM_HOME);
}

// The ticks stop while the hint is up, which holds the swell still, but the scale is written all
// the same because `_baseScale` may change. The swell runs from 1 to 1.05 times the base.
void ButtonForceWave::pulse() {
    if (!_hintBox)
        ++_ticks;
    const double wave = std::sin(base::TWO_PI * _ticks * PULSES_PER_SECOND / display::Stage::FRAME_RATE);
    _dovrel.setScale(_baseScale * (1 + PULSE_SWELL * (0.5 + wave / 2)));
}

void ButtonForceWave::placeHint() {
    if (!_hintBox)
        return;
    const display::Container& layer = *parent();
    _hintBox->setScale(steadyScale(layer));
    // Measured once, as it shows first.
    if (_hintSize.x == 0) {
        const Rect shown = _hintBox->stageBounds();
        _hintSize = {shown.width, shown.height};
    }

    const Rect screen = screenRect();
    const Point marker = layer.localToGlobal(position());
    const double offset = HINT_OFFSET * _baseScale * layer.scaleX();
    const bool left = marker.x < screen.width / 2;
    const bool top = marker.y < screen.height / 2;
    // Starts above and to the right, then flips towards the middle of the screen. On 800 by 600, a
    // marker at (700, 500) with an offset of 15 and a hint of 100 by 40 puts the corner at (585,
    // 445).
    Rect box{marker.x + offset, marker.y - offset - _hintSize.y, _hintSize.x, _hintSize.y};
    if (!left)
        box.x = marker.x - offset - _hintSize.x;
    if (top)
        box.y = marker.y + offset;

    box.x -= std::max(0.0, box.right() + HINT_EDGE_ROOM - screen.right());
    const double cornerRoom = box.x < LEFT_CORNER_WIDTH                                 ? LEFT_CORNER_ROOM
                              : box.x > screen.right() - box.width - RIGHT_CORNER_WIDTH ? RIGHT_CORNER_ROOM
                                                                                        : 0;
    // In front of the left corner on a screen 600 high, a bottom edge at 560 gives 560 + 5 - 525 =
    // 40 to move up.
    const double overflow = box.bottom() + HINT_EDGE_ROOM - (screen.bottom() - cornerRoom);
    if (overflow > 0) {
        box.y -= overflow;
        // Moved up over the marker itself, it goes above the marker instead.
        const double markerHeight = _dovrel.stageBounds().height;
        // box.y cancels out below, which leaves the top at marker.y - overflow / 2 - box.height.
        // With 140 - 12.5 - 90 that is 37.5, and the bottom edge lies at 127.5, above the marker's
        // centre.
        if (box.y > marker.y - markerHeight / 2 && box.y < marker.y + markerHeight / 2)
            box.y -= box.height - (marker.y - overflow / 2 - box.y);
    }
    _hintBox->setPosition(layer.globalToLocal(snapToPixel(box.topLeft())));
}

} // namespace game
