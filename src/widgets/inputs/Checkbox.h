#pragma once

#include "display/scene/Container.h"

namespace widgets {

/// An on/off switch with a sliding knob: the knob covers the right end and the "on" label shows while on; the knob
/// covers the left end, the "off" label shows and the whole switch is dimmed while off. Its parts are named "frame",
/// "knob", "on" and "off".
class Checkbox : public display::Container {
public:
    static constexpr double WIDTH = 49;
    static constexpr double HEIGHT = 21;

    explicit Checkbox(bool value = false);

    [[nodiscard]] bool value() const { return _value; }
    /// A change is animated on the stage, and immediate off it.
    void setValue(bool value);

    base::Signal<bool> valueChanged;

private:
    DisplayObject& addLabel(std::string_view key, display::Point place);
    void showState();

    bool _value;
    Container* _parts;
    DisplayObject* _knob = nullptr;
    DisplayObject* _onLabel = nullptr;
    DisplayObject* _offLabel = nullptr;
};

} // namespace widgets
