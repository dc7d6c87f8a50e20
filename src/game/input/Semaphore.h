#pragma once

#include "display/scene/DisplayObject.h"

namespace game {

/// What the map input layer and the widgets on the map know about the current press.
///
/// Both receive every press, and agree through these flags on whether it is a tap or a drag. Each battle has its own
/// flags, so none carries over into the next. Whether a dialog is open is kept by `BattleState`.
class Semaphore {
public:
    /// Moves after a press that make it a drag.
    static constexpr int DRAG_TRIGGER = 3;

    /// Starts to count the moves of a press.
    void startDrag() {
        _dragTicks = DRAG_TRIGGER;
        _counting = true;
    }

    /// Counts one move.
    void drag() {
        if (_counting && _dragTicks > 0)
            --_dragTicks;
    }

    void stopDrag() {
        _dragTicks = DRAG_TRIGGER;
        _counting = false;
    }

    [[nodiscard]] bool isDraging() const { return _dragTicks == 0; }

    /// The last release ended a drag, so it is no tap on the map.
    bool afterDrag = false;

    /// A press began on a location's label and has not become a drag.
    bool towerOpening = false;

    /// The ring menu on the screen, until it has faded out.
    display::Ref<display::DisplayObject> towerOpened;

private:
    int _dragTicks = DRAG_TRIGGER;
    bool _counting = false;
};

} // namespace game
