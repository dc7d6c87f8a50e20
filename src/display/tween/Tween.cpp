/*
 * Builds one tween as a list of tracks and moves them along. The chained calls read nothing from
 * the object: they append tracks, each with a `begin` that will read the start value and return a
 * setter. Once the delay has run out, `start` turns every `begin` into its setter, and from then
 * on `advance` hands one eased share to them all. `_ended` is the common stop flag, set here on
 * completion or takeover and from outside by the group and the tweener, so it is tested again
 * before each setter and callback.
 */
#include "display/tween/Tween.h"

#include "base/Error.h"
#include "display/scene/Tree.h"

#include <algorithm>

namespace display {
namespace {

/// A sum of sixtieths may fall a hair short of the round time that it stands for.
constexpr double TOLERANCE_SECONDS = 1e-6;

Glow mix(const Glow& from, const Glow& to, double share) {
    // A glow that cannot be seen has no colour to blend from.
    const Color color = mix(Color{from.alpha > 0 ? from.color : to.color, from.alpha},
                            Color{to.alpha > 0 ? to.color : from.color, to.alpha}, share);
    // Quality is not blended but takes the target's value from the first step.
    return {color.rgb, color.alpha, std::lerp(from.blur, to.blur, share), std::lerp(from.strength, to.strength, share),
            to.quality};
}

} // namespace

// `std::invoke` lets the getter and setter be member pointers or plain lambdas, as in `scrollX`.
// The raw object pointer is captured, so the tween must be ended before the object goes.
template <class Get, class Set>
Tween& Tween::objectTrack(Property property, Get get, Set set, double to) {
    DisplayObject* object = &target();
    return numberTrack(
        property, [=] { return std::invoke(get, *object); }, to,
        [=](double value) { std::invoke(set, *object, value); });
}

// Two closures in a row: the outer one waits for the start, the inner one keeps the value read
// then. With 10 read and a target of 20, a share of 0.5 sets 15.
Tween& Tween::numberTrack(Property property, std::function<double()> get, double to, Setter set) {
    const auto begin = [get = std::move(get), to, set = std::move(set)]() -> Setter {
        return [from = get(), to, set](double share) { set(std::lerp(from, to, share)); };
    };
    _tracks.push_back({property, begin, {}});
    return *this;
}

// Throws during the chained call itself, not at some later tick. Tweens made by `TweenGroup::add`
// have no object.
DisplayObject& Tween::target() const {
    if (!_target)
        throw base::Error("This tween has no display object: use value or property");
    return *_target;
}

Tween& Tween::x(double to) {
    return objectTrack(Property::X, &DisplayObject::x, &DisplayObject::setX, to);
}

Tween& Tween::y(double to) {
    return objectTrack(Property::Y, &DisplayObject::y, &DisplayObject::setY, to);
}

Tween& Tween::scaleX(double to) {
    return objectTrack(Property::ScaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX, to);
}

Tween& Tween::scaleY(double to) {
    return objectTrack(Property::ScaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY, to);
}

// The angle is blended as a plain number, with no search for the shorter way round: from 0.1 to
// 6.2 it sweeps through 6.1 radians.
Tween& Tween::rotation(double toRadians) {
    return objectTrack(Property::Rotation, &DisplayObject::rotation, &DisplayObject::setRotation, toRadians);
}

Tween& Tween::alpha(double to) {
    return objectTrack(Property::Alpha, &DisplayObject::alpha, &DisplayObject::setAlpha, to);
}

Tween& Tween::width(double to) {
    return objectTrack(Property::Width, &DisplayObject::width, &DisplayObject::setWidth, to);
}

Tween& Tween::height(double to) {
    return objectTrack(Property::Height, &DisplayObject::height, &DisplayObject::setHeight, to);
}

Tween& Tween::brightness(double to) {
    return objectTrack(Property::Brightness, &DisplayObject::brightness, &DisplayObject::setBrightness, to);
}

// The rectangle is read afresh at each step, so changes that others make to its y or size survive.
// Without a rectangle the start counts as 0 and the setter does nothing.
Tween& Tween::scrollX(double to) {
    const auto get = [](const DisplayObject& object) { return object.scrollRect().value_or(Rect{}).x; };
    const auto set = [](DisplayObject& object, double x) {
        if (const auto rect = object.scrollRect())
            object.setScrollRect(Rect{x, rect->y, rect->width, rect->height});
    };
    return objectTrack(Property::ScrollX, get, set, to);
}

// Needs its own closures because a glow is not a single number. The last step sets `to` itself,
// since `mix` would leave a fully transparent target with the old colour.
Tween& Tween::glow(const Glow& to) {
    const auto begin = [object = &target(), to]() -> Setter {
        return [object, from = object->glow(), to](double share) {
            object->setGlow(share == 1 ? to : mix(from, to, share));
        };
    };
    _tracks.push_back({Property::Glow, begin, {}});
    return *this;
}

Tween& Tween::value(double from, double to, std::function<void(double)> set) {
    return property([from] { return from; }, to, std::move(set));
}

Tween& Tween::property(std::function<double()> get, double to, std::function<void(double)> set) {
    return numberTrack(Property::Other, std::move(get), to, std::move(set));
}

Tween& Tween::delay(double seconds) {
    _elapsed = -seconds;
    return *this;
}

Tween& Tween::ease(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::evenWhenStopped() {
    _evenWhenStopped = true;
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback) {
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

// A tween without an object, or whose object is off the stage, does not wait. `onStage` is tested
// before the tree is used.
bool Tween::waiting() const {
    return !_evenWhenStopped && _target && _target->onStage() && !_target->tree()->running();
}

// Both spans are measured from now. An older tween of 1 second that has run for 0.3 spans -0.3 to
// 0.7, so a new one delayed by 0.7 leaves it alone, while one delayed by 0.5 takes the shared
// properties from it at once.
void Tween::takeOverFrom(Tween& older) const {
    if (_ended || older._ended || !_target || older._target != _target)
        return;
    const double start = -_elapsed;
    const double olderStart = -older._elapsed;
    const bool endsBefore = olderStart + older._seconds <= start + TOLERANCE_SECONDS;
    // The strict comparison matters for a new tween of zero length: an older one with the same
    // start would otherwise count as later and keep its tracks.
    const bool startsAfter = olderStart > start && olderStart >= start + _seconds - TOLERANCE_SECONDS;
    if (endsBefore || startsAfter)
        return;
    const auto lost = std::erase_if(older._tracks, [&](const Track& track) {
        return track.property != Property::Other && std::ranges::count(_tracks, track.property, &Track::property) > 0;
    });
    // Only a tween that lost something here is ended; one that had no tracks to begin with lives
    // on for its callbacks.
    older._ended = lost > 0 && older._tracks.empty();
}

void Tween::advance(double seconds) {
    if (_ended || waiting())
        return;
    // Time left over from the delay counts towards the way: a tick of 0.25 after a delay of 0.1
    // starts at 0.15.
    _elapsed += seconds;
    if (_elapsed < -TOLERANCE_SECONDS)
        return;
    if (!_started)
        start();

    // Completion is decided first, so a tween of zero length gets a share of 1 and never reaches
    // the division.
    const bool complete = _elapsed >= _seconds - TOLERANCE_SECONDS;
    const double share = complete ? 1 : eased(_ease, _elapsed / _seconds);
    // Any setter or callback may end this tween by removing its object.
    for (const Track& track : _tracks)
        if (!_ended)
            track.set(share);
    // The flag is raised before the callback, which therefore sees this tween as over. If a setter
    // has ended the tween already, the callback is skipped.
    if (complete && !std::exchange(_ended, true) && _onComplete)
        _onComplete();
}

// `onStart` runs before the start values are read, so it may still place the object. If the tween
// ends midway, some tracks keep an empty setter, which `advance` does not call because `_ended` is
// set.
void Tween::start() {
    _started = true;
    notify(_onStart);
    for (Track& track : _tracks)
        if (!_ended)
            track.set = track.begin();
}

void Tween::notify(const std::function<void()>& callback) const {
    if (callback && !_ended)
        callback();
}

} // namespace display
