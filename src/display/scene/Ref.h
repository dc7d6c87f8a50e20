#pragma once

#include <memory>

namespace display {

/// A reference to a display object that does not own it, and turns null when the object is removed for good or
/// destroyed. Use it for whatever may go away by itself: a dialog, a tooltip, a passing effect.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object) {
        if (object)
            _alive = object->lifeToken();
    }
    Ref(T& object) : Ref(&object) {}

    [[nodiscard]] T* get() const { return _alive.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _alive;
};

} // namespace display
