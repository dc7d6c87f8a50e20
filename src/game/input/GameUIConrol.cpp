#include "game/input/GameUIConrol.h"

#include "data/AppConfig.h"

namespace game {

using display::Pointer;

GameUIConrol::GameUIConrol(std::string name) {
    setName(std::move(name));
    on(Pointer::Down, [this] { mouseDown.emit(); });
    onClick([this] { click.emit(); });
    if (data::AppConfig::getInstance().mobile)
        return;

    setUseHandCursor(true);
    // A touch screen beside the mouse keeps its two taps: the first must not count as a hover as well.
    const auto forwardHover = [this](Pointer type, const base::Signal<>& signal) {
        on(type, [&signal](const display::PointerEvent& event) {
            if (!event.touch)
                signal.emit();
        });
    };
    forwardHover(Pointer::RollOver, rollOver);
    forwardHover(Pointer::RollOut, rollOut);
}

} // namespace game
