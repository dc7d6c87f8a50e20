#include "dialogs/tutorial/ClickArrow.h"

#include "base/Math.h"
#include "game/HudLayout.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"

namespace dialogs {
namespace {

constexpr double ARROW_SCALE = 0.65;
constexpr double HINT_GAP = 20;
constexpr double SCREEN_MARGIN = 10;
constexpr display::Point PLATE_PADDING{10, 4};
constexpr double PLATE_RADIUS = 4;
constexpr display::Color PLATE_EDGE{0x0E101A, 0.85};

} // namespace

ClickArrow::ClickArrow(double degrees, const std::string& hint) {
    setName("helparrow");
    setTouchable(false);

    const double angle = base::toRadians(degrees);
    double reach = HINT_GAP;
    if (auto clip = media::Library::getInstance().getAnimatedSymbol("arrow")) {
        auto& arrow = addChild(std::move(clip));
        arrow.setName("arrow");
        arrow.setScale(ARROW_SCALE);
        reach += arrow.height();
        arrow.setRotation(angle);
    }
    if (!hint.empty()) {
        addHint(hint);
        _hintX = std::sin(angle) * reach;
        _hint->setPosition(_hintX, -std::cos(angle) * reach);
    }
}

void ClickArrow::addHint(const std::string& text) {
    auto& hint = add<Container>();
    hint.setName("hint");
    auto& plate = hint.add<display::Shape>();
    auto& field = hint.add<media::SmartTextField>(text, "tutorial-arrowhint");
    field.setTextColor(display::BLACK);
    field.alignTo(0, 0, display::VerticalAlign::Center, display::Align::Center);

    // Black letters alone would be lost on a road or in a shadow.
    const auto outline =
        display::Path::roundRect(field.bounds().inflated(PLATE_PADDING.x, PLATE_PADDING.y), PLATE_RADIUS);
    plate.fill(outline, media::GraphicTools::COLOR_AMBER).stroke(outline, 1.5, PLATE_EDGE);
    _hint = &hint;
}

void ClickArrow::pointAt(display::Point place) {
    setPosition(place);
    if (!_hint)
        return;
    const display::Rect box = _hint->localBounds().translated({place.x + _hintX, 0});
    _hint->setX(_hintX + game::shiftInto(box, game::screenRect().inflated(-SCREEN_MARGIN, 0)).x);
}

} // namespace dialogs
