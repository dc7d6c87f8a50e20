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
constexpr double KNOB_ON_X = Checkbox::WIDTH - INSET - KNOB_WIDTH;
constexpr double OFF_ALPHA = 0.5;
constexpr display::Glow ON_GLOW{.alpha = 0.75, .blur = 3, .strength = 2, .quality = 2};

} // namespace

Checkbox::Checkbox(bool value) : _value(value), _parts(&add<Container>()) {
    using namespace media::GraphicTools;
    setHitArea(display::Rect{0, 0, WIDTH, HEIGHT});
    setUseHandCursor(true);
    _parts->addChild(getFrame(WIDTH - 2, HEIGHT - 2, 1, {display::WHITE}));
    _onLabel = &addLabel("SWON", INSET);
    _offLabel = &addLabel("SWOFF", INSET + KNOB_WIDTH);
    _knob = &_parts->addChild(getRectangle(KNOB_WIDTH, HEIGHT - 2 * INSET, {display::WHITE}));
    _knob->setY(INSET);

    showState();
    onClick([this] { setValue(!_value); });
}

void Checkbox::setValue(bool value) {
    if (value == _value)
        return;
    _value = value;
    showState();
    valueChanged.emit(value);
}

display::DisplayObject& Checkbox::addLabel(std::string_view key, double x) {
    return _parts->add<media::SmartTextField>(base::utf8::toUpper(data::Resources::getText(key)), "checkbox")
        .fitLineInto({x, 0, KNOB_ON_X - INSET, HEIGHT});
}

void Checkbox::showState() {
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
    show(*_onLabel, _onLabel->x(), _value ? 1 : 0, glow);
    show(*_offLabel, _offLabel->x(), _value ? 0 : 1, display::NO_GLOW);
    show(*_parts, 0, _value ? 1 : OFF_ALPHA, display::NO_GLOW);
}

} // namespace widgets
