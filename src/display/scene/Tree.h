#pragma once

#include "display/scene/Container.h"

namespace display {

/// The root of one of the stage's two display trees. A stopped tree is still drawn, but has no frames, its tweens
/// wait and it takes no input. The root itself is hit wherever nothing else is, so it sees all pointer events that
/// are not stopped.
class Tree final : public Container {
public:
    Tree() {
        _tree = this;
        _announced = true;
    }

    void start() { _running = true; }
    void stop() { _running = false; }
    /// Holds the tree for a reason of its own, such as lost focus, whatever starts and stops it meanwhile.
    void setSuspended(bool suspended) { _suspended = suspended; }
    [[nodiscard]] bool running() const { return _running && !_suspended; }
    /// Ends the tweens and delays of every object in the tree.
    void removeAllTweens() const;

    /// Sent on every tick while the tree runs, with the seconds since the last tick.
    base::Signal<double> frame;

private:
    friend class Stage;

    [[nodiscard]] bool changed() const { return _changed; }

    bool _running = true;
    bool _suspended = false;
};

} // namespace display
