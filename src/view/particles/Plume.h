#pragma once

#include "view/particles/ParticleSystemsPool.h"

#include <optional>

namespace view {

/// The dust, smoke or trail of one unit or shot. Without a style it ignores every call.
class Plume {
public:
    /// Joins the shared system of the style, not yet emitting.
    void attach(ParticleSystemsPool& pool, const std::optional<ParticleStyle>& style) {
        if (style)
            pool.getPS(*style).addEmitter(_emitter);
        _attached = style.has_value();
    }

    /// The particles that are out live on.
    void detach() {
        _emitter.stop();
        _emitter.leaveSystem();
        _attached = false;
    }

    void emitAt(display::Point point) {
        if (!_attached)
            return;
        _emitter.setPosition(point);
        _emitter.start();
    }

    void pause() { _emitter.stop(); }

private:
    display::ParticleEmitter _emitter;
    bool _attached = false;
};

} // namespace view
