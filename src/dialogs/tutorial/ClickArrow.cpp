/*
 * Draws an arrow around its tip and sets a hint past its tail. The constructor measures the arrow
 * upright, then turns it and places the hint from that measure. The sideways correction has to
 * wait for the stage, because it compares the hint's stage bounds with the screen.
 */
#include "dialogs/tutorial/ClickArrow.h"

#include "base/Math.h"
#include "game/HudLayout.h"
#include "media/Library.h"
#include "media/text/SmartTextField.h"

namespace dialogs {
namespace {

constexpr double ARROW_SCALE = 0.65;
/// Between the end of the arrow's body and the middle of the hint.
constexpr double HINT_GAP = 20;
constexpr double SCREEN_MARGIN = 10;

} // namespace

ClickArrow::ClickArrow(double degrees, const std::string& hint) {
    setName("helparrow");
    setTouchable(false);

    if (auto clip = media::Library::getInstance().getAnimatedSymbol("arrow")) {
        _arrow = &addChild(std::move(clip));
        _arrow->setName("arrow");
        _arrow->setScale(ARROW_SCALE);
    }
    // Taken before `turnTo`, because a rotation changes what `height()` gives.
    _reach = (_arrow ? _arrow->height() : 0) + HINT_GAP;
    if (!hint.empty()) {
        auto& field = add<media::SmartTextField>(hint, "tutorial-arrowhint");
        field.setName("hint");
        field.setTextColor(display::BLACK);
        field.alignTo(0, -_reach, display::VerticalAlign::Center, display::Align::Center);
        _hint = &field;
    }
    turnTo(degrees);
}

void ClickArrow::turnTo(double degrees) {
    const double angle = base::toRadians(degrees);
    if (_arrow)
        _arrow->setRotation(angle);
    if (!_hint)
        return;
    // Beyond the end of the body, which the turned arrow's height measures up and down.
    const double body = -std::cos(angle) * (_arrow ? _arrow->height() : 0);
    // At 0 degrees the hint stands a full reach above the tip. At 180 it stands as far below, and
    // at 90 a full reach to the right and 20 up.
    _hint->setPosition(std::sin(angle) * _reach, body > 0 ? body + HINT_GAP : body - HINT_GAP);
}

void ClickArrow::onAddedToStage() {
    Container::onAddedToStage();
    if (!_hint)
        return;
    const display::Rect box = _hint->stageBounds();
    const display::Rect screen = game::screenRect().inflated(-SCREEN_MARGIN, 0);
    // The left side is tested first, so a hint that crosses both margins ends flush with the left
    // one.
    if (box.x < screen.x)
        _hint->setX(_hint->x() + screen.x - box.x);
    else if (box.right() > screen.right())
        _hint->setX(_hint->x() - (box.right() - screen.right()));
}

} // namespace dialogs
