#pragma once

#include "base/Connection.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace base {

/// A typed, synchronous event. Listeners are called in the order of their connection.
///
/// Anything may happen inside a listener: it may emit again, connect (the newcomer first hears the next emission),
/// disconnect any listener, or destroy the signal, which ends the emission. Emitting never allocates, and a signal
/// without listeners is two null pointers.
template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) = delete;
    ~Signal() { clear(); }

    /// The listener takes either all of the signal's arguments or none.
    template <typename Listener>
    [[nodiscard]] Connection connect(Listener listener) {
        auto slot = std::make_unique<Slot>();
        if constexpr (std::is_invocable_v<Listener&, Args...>)
            slot->listener = std::move(listener);
        else
            slot->listener = [listener = std::move(listener)](const Args&...) mutable { listener(); };
        if (!_slots)
            _slots = std::make_shared<detail::SlotList>();
        return {_slots, _slots->add(std::move(slot))};
    }

    void emit(Args... args) const {
        if (!_slots)
            return;
        const detail::Emission emission(_slots);
        for (std::size_t i = 0; i < emission.size(); ++i)
            if (const detail::Slot* slot = emission.slot(i))
                static_cast<const Slot*>(slot)->listener(args...);
    }

    /// Disconnects every listener.
    void clear() {
        if (const auto slots = std::exchange(_slots, nullptr))
            slots->clear();
    }

    [[nodiscard]] bool hasListeners() const { return _slots && !_slots->empty(); }

private:
    struct Slot final : detail::Slot {
        std::function<void(Args...)> listener;
    };

    std::shared_ptr<detail::SlotList> _slots;
};

} // namespace base
