#pragma once

#include "display/scene/Container.h"

namespace widgets {

/// An on/off switch with a sliding knob.
class Checkbox : public display::Container {
public:
    static constexpr double WIDTH = 50;
    static constexpr double HEIGHT = 22;

    explicit Checkbox(bool value = false);

    [[nodiscard]] bool value() const { return _value; }
    /// A change is animated on the stage, and immediate off it.
    void setValue(bool value);

    base::Signal<bool> valueChanged;

private:
    DisplayObject& addLabel(std::string_view key, double x);
    void showState();

    bool _value;
    Container* _parts;
    DisplayObject* _knob = nullptr;
    DisplayObject* _onLabel = nullptr;
    DisplayObject* _offLabel = nullptr;
};

} // namespace widgets
