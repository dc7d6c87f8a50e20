#pragma once

#include "display/scene/Container.h"

#include <vector>

namespace view {

/// Reuses graphics of one kind, so that a long battle stops allocating once it has seen its busiest moment. The
/// layers own the graphics; an idle one waits there, hidden.
template <typename Graphic>
class ObjectsPool {
public:
    /// The graphic that was put away last, or one from `make`, which returns a `unique_ptr`. Either way it is visible
    /// and on top of `layer`.
    template <typename Make>
    Graphic& take(display::Container& layer, Make make) {
        if (_idle.empty())
            return *_busy.emplace_back(&layer.addChild(make()));
        Graphic& graphic = *_busy.emplace_back(_idle.back());
        _idle.pop_back();
        if (graphic.parent() == &layer)
            layer.bringToFront(graphic);
        else
            layer.adopt(graphic);
        graphic.setVisible(true);
        return graphic;
    }

    Graphic& take(display::Container& layer) {
        return take(layer, [] { return std::make_unique<Graphic>(); });
    }

    /// Calls `isDone` with every graphic in use, and puts away those for which it answers true.
    template <typename Predicate>
    void putAwayIf(Predicate isDone) {
        std::erase_if(_busy, [&](Graphic* graphic) {
            if (!isDone(*graphic))
                return false;
            graphic->setVisible(false);
            _idle.push_back(graphic);
            return true;
        });
    }

    void putAway(const Graphic& graphic) {
        putAwayIf([&](const Graphic& candidate) { return &candidate == &graphic; });
    }

    void putAwayAll() {
        putAwayIf([](const Graphic&) { return true; });
    }

    [[nodiscard]] const std::vector<Graphic*>& inUse() const { return _busy; }

private:
    std::vector<Graphic*> _busy;
    std::vector<Graphic*> _idle;
};

} // namespace view
