#pragma once

#include "display/scene/Effects.h"
#include "display/tween/Ease.h"

#include <functional>
#include <vector>

namespace display {

class DisplayObject;

/// A change over time, described by chained calls right after `DisplayObject::tween` or `TweenGroup::add` made it.
/// Do not keep the reference.
///
/// Start values are read when the delay is over. A tween takes each property away from older tweens of the same
/// object that would move it at the same time; one that loses all its properties ends without completing. A tween
/// waits while its object stands in a stopped tree.
class Tween {
public:
    Tween(DisplayObject* target, double seconds) : _target(target), _seconds(seconds) {}

    Tween& x(double to);
    Tween& y(double to);
    Tween& position(double toX, double toY) { return x(toX).y(toY); }
    Tween& scaleX(double to);
    Tween& scaleY(double to);
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    Tween& rotation(double toRadians);
    Tween& alpha(double to);
    Tween& width(double to);
    Tween& height(double to);
    Tween& brightness(double to);
    /// The x of the object's scroll rectangle.
    Tween& scrollX(double to);
    Tween& glow(const Glow& to);
    /// Any other number. Such values are never taken over by a later tween.
    Tween& value(double from, double to, std::function<void(double)> set);
    /// The same, starting from what `get` gives when the delay is over.
    Tween& property(std::function<double()> get, double to, std::function<void(double)> set);

    Tween& delay(double seconds);
    /// `Ease::OutExpo` unless told otherwise.
    Tween& ease(Ease ease);
    /// Goes on even while the object's tree is stopped.
    Tween& evenWhenStopped();
    Tween& onStart(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

private:
    friend class TweenGroup;
    friend class Tweener;

    enum class Property { Other, X, Y, ScaleX, ScaleY, Rotation, Alpha, Width, Height, Brightness, ScrollX, Glow };

    /// Sets a property for a share of the way.
    using Setter = std::function<void(double)>;

    struct Track {
        Property property;
        /// Reads the start value and gives the setter.
        std::function<Setter()> begin;
        Setter set;
    };

    template <class Get, class Set>
    Tween& objectTrack(Property property, Get get, Set set, double to);
    Tween& numberTrack(Property property, std::function<double()> get, double to, Setter set);
    [[nodiscard]] DisplayObject& target() const;
    [[nodiscard]] bool waiting() const;
    void takeOverFrom(Tween& older) const;
    void advance(double seconds);
    void start();
    /// Calls back unless the tween has been ended meanwhile.
    void notify(const std::function<void()>& callback) const;

    DisplayObject* _target;
    double _seconds;
    /// Negative during the delay.
    double _elapsed = 0;
    Ease _ease = Ease::OutExpo;
    bool _evenWhenStopped = false;
    bool _started = false;
    bool _ended = false;
    std::vector<Track> _tracks;
    std::function<void()> _onStart;
    std::function<void()> _onComplete;
};

} // namespace display
