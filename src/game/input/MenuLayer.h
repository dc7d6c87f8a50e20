#pragma once

#include "display/scene/Container.h"
#include "game/input/Semaphore.h"

#include <array>

namespace game {

/// An unseen sheet over the battlefield that turns a press and move into scroll steps, and lets a flung map glide on.
/// It stops no event, so the widgets on the map beneath see the same presses.
class MenuLayer : public display::Container {
public:
    /// The zoom of `map` decides whether there is anywhere to scroll to.
    MenuLayer(Semaphore& semaphore, const display::DisplayObject& map);

    /// The map is to scroll by this many points, dragged or gliding.
    base::Signal<display::Point> mouseDrag;
    /// A step of a pinch or of the mouse wheel, with its factor.
    base::Signal<double> zoomed;
    /// The player's own hand moved the map, by dragging or zooming.
    base::Signal<> grabbed;

    /// A press or a pinch is under way, anywhere on the screen.
    [[nodiscard]] bool isTouched() const;

    /// Ends any drag and glide at once.
    void cancelDrag();

protected:
    void onAddedToStage() override;

private:
    struct Sample {
        display::Point position;
        double time = 0;
    };

    static constexpr std::size_t INERTIA_BUFFER_LENGTH = 3;

    void press(display::Point position);
    void move(display::Point position);
    void release();
    void zoom(const display::PointerEvent& event);
    void measureVelocity(const Sample& sample);
    void glide(double seconds);

    Semaphore& _semaphore;
    const display::DisplayObject& _map;
    /// The last scroll steps, oldest first.
    std::array<Sample, INERTIA_BUFFER_LENGTH> _samples;
    /// Points per second.
    display::Point _velocity;
    bool _pressed = false;
    bool _screenPressed = false;
    double _pinchEndsAt = 0;
    base::Connections _rootListeners;
};

} // namespace game
