#pragma once

#include "display/render/Layer.h"
#include "display/scene/DisplayObject.h"
#include "display/tween/TweenGroup.h"

#include <map>

namespace display {

/// The parts of an object's look that few objects use.
struct ObjectEffects {
    Glow glow = NO_GLOW;
    std::optional<Rgb> tint;
    double brightness = 0;
    BlendMode blendMode = BlendMode::Normal;
    bool groupOpacity = false;
    std::optional<CacheOptions> cache;
    std::optional<Rect> scrollRect;
    std::optional<Rect> hitArea;
    /// The object's picture, while it is drawn through one.
    std::unique_ptr<Layer> layer;
};

/// An object's signals, and everything that can call into it.
struct ObjectEvents {
    /// Sorts the listeners of one event and phase in the order of calling.
    struct PointerKey {
        Pointer type;
        bool capture;
        std::int64_t negatedPriority;

        friend auto operator<=>(const PointerKey&, const PointerKey&) = default;
    };

    base::Signal<> addedToStage;
    base::Signal<> removedFromStage;
    base::Signal<double> enterFrame;
    base::Signal<DisplayObject&> descendantAdded;
    std::map<PointerKey, base::Signal<PointerEvent&>> pointer;
    std::map<std::type_index, base::Signal<const void*>> notices;
    bool wantsFrames = false;
    base::Connection treeFrames;
    base::Connections connections;
    TweenGroup tweens;
};

} // namespace display
