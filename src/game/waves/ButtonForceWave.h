#pragma once

#include "display/scene/Container.h"

namespace game {

class Dial;
class GameUIConrol;

/// Stands where the next wave will enter, counts down to it, and calls it early.
///
/// The first tap, or a hover, arms the marker and shows who is coming; a click on the armed marker forces the wave.
/// While its road entry is off the screen the marker waits at the edge, the smaller the further from home.
class ButtonForceWave : public display::Container {
public:
    /// `home` is in map pixels, and `direction`, in radians, is where the pointer points.
    /// The marker keeps out from under `obstacle`, the column of new-enemy tips, which would take its taps.
    ButtonForceWave(std::string name, display::Point home, double direction, std::string hint,
                    const display::DisplayObject& obstacle);

    base::Signal<> pressed;
    /// The hint has come up; true when a tap asked for it rather than a hover.
    base::Signal<bool> armed;
    base::Signal<> forceWave;

    /// The share of the wait that has passed.
    void setProgress(double progress);
    /// Also disarms the marker.
    void hideHint();
    /// Takes no more input, and removes itself when it has faded.
    void fadeOut();

protected:
    void onAddedToStage() override;

private:
    void tap();
    void showHint(bool tapped);
    void keepOnScreen();
    void pulse();
    void placeHint();

    display::Point _home;
    std::string _hint;
    const display::DisplayObject& _obstacle;
    GameUIConrol& _dovrel;
    display::DisplayObject* _ring = nullptr;
    display::DisplayObject* _disc = nullptr;
    Dial* _dial = nullptr;
    /// In the marker's layer, so that it lies above the other markers.
    display::Ref<display::DisplayObject> _hintBox;
    /// On the stage.
    display::Point _hintSize;
    double _baseScale = 1;
    unsigned _ticks = 0;
};

} // namespace game
