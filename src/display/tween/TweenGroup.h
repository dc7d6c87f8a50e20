#pragma once

#include "display/tween/Tween.h"

#include <memory>
#include <vector>

namespace display {

/// Owns tweens, which end when it is cleared or destroyed. Every display object has one; keep one as a member to
/// tween something else (a volume, a counter) or to cancel some tweens apart from the rest.
class TweenGroup {
public:
    TweenGroup() = default;
    ~TweenGroup() { clear(); }
    TweenGroup(const TweenGroup&) = delete;
    TweenGroup& operator=(const TweenGroup&) = delete;

    /// A tween without an object: give it a `value` or a `property`.
    Tween& add(double seconds) { return start(nullptr, seconds); }
    Tween& after(double seconds, std::function<void()> callback);
    void clear();
    [[nodiscard]] bool active() const;

private:
    friend class DisplayObject;

    Tween& start(DisplayObject* target, double seconds);

    std::vector<std::weak_ptr<Tween>> _tweens;
};

} // namespace display
