/*
 * Keeps one boolean and derives the look of the switch from it in `showState`. A tap goes through
 * `setValue` like a call from outside, so both animate and emit `valueChanged` in the same way.
 * The constructor shows the initial state without a signal.
 */
#include "widgets/inputs/Checkbox.h"

#include "base/Utf8.h"
#include "data/Resources.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"

namespace widgets {
namespace {

constexpr double SWITCH_SECONDS = 0.3;
constexpr double INSET = 2;
constexpr double KNOB_WIDTH = 16;
constexpr double KNOB_HEIGHT = 18;
constexpr double KNOB_ON_X = 32;
constexpr display::Point LABEL_SIZE{34, 18};
constexpr display::Point ON_LABEL_PLACE{2, 1};
constexpr display::Point OFF_LABEL_PLACE{15, 1};
constexpr double OFF_ALPHA = 0.5;
constexpr display::Glow ON_GLOW{.alpha = 0.75, .blur = 3, .strength = 2, .quality = 2};

} // namespace

Checkbox::Checkbox(bool value) : _value(value), _parts(&add<Container>()) {
    // The fixed box takes taps between the parts too, and does not move with the knob.
    setHitArea(display::Rect{0, 0, WIDTH, HEIGHT});
    setUseHandCursor(true);
    // The outline's pixels lie within the frame's box.
    auto& frame = _parts->add<display::Shape>();
    frame.strokeRect({0.5, 0.5, WIDTH - 1, HEIGHT - 1}, 1, display::WHITE);
    frame.setName("frame");
    _onLabel = &addLabel("SWON", ON_LABEL_PLACE);
    _onLabel->setName("on");
    _offLabel = &addLabel("SWOFF", OFF_LABEL_PLACE);
    _offLabel->setName("off");
    _knob = &_parts->addChild(media::GraphicTools::getRectangle(KNOB_WIDTH, KNOB_HEIGHT, {display::WHITE}));
    _knob->setName("knob");
    _knob->setY(INSET);

    // The labels and the knob must exist by now. A switch under construction is not on the stage
    // yet, so the state is set at once.
    showState();
    onClick([this] { setValue(!_value); });
}

void Checkbox::setValue(bool value) {
    // Without this check, setting the current value again would emit a signal for no change.
    if (value == _value)
        return;
    // `showState` reads `_value`, so it is stored first. Listeners run last and find the new value
    // in place.
    _value = value;
    showState();
    valueChanged.emit(value);
}

display::DisplayObject& Checkbox::addLabel(std::string_view key, display::Point place) {
    return _parts->add<media::SmartTextField>(base::utf8::toUpper(data::Resources::getText(key)), "checkbox")
        .fitLineInto({place.x, place.y, LABEL_SIZE.x, LABEL_SIZE.y});
}

void Checkbox::showState() {
    // Brings a part to its target place, opacity and glow, either over time or at once.
    const auto show = [this](DisplayObject& part, double x, double alpha, const display::Glow& glow) {
        if (onStage()) {
            part.tween(SWITCH_SECONDS).x(x).alpha(alpha).glow(glow).ease(display::Ease::OutCubic);
            return;
        }
        part.setX(x);
        part.setAlpha(alpha);
        part.setGlow(glow);
    };
    const display::Glow glow = _value ? ON_GLOW : display::NO_GLOW;
    show(*_knob, _value ? KNOB_ON_X : INSET, 1, glow);
    // The labels are given their own x, so they stay put and only fade. The knob alone slides,
    // from 2 to 32.
    show(*_onLabel, _onLabel->x(), _value ? 1 : 0, glow);
    show(*_offLabel, _offLabel->x(), _value ? 0 : 1, display::NO_GLOW);
    // The whole switch, its parts included, dims while off.
    const double alpha = _value ? 1 : OFF_ALPHA;
    if (onStage())
        tween(SWITCH_SECONDS).alpha(alpha).ease(display::Ease::OutCubic);
    else
        setAlpha(alpha);
}

} // namespace widgets
