#pragma once

#include <memory>
#include <utility>

namespace base {

/// A member that lets its owner hand out callbacks which fall silent once the owner is gone. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() = default;

    template <typename Callback>
    [[nodiscard]] auto guard(Callback callback) const {
        return [alive = watch(), callback = std::move(callback)](auto&&... args) mutable {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Expires with the owner.
    [[nodiscard]] std::weak_ptr<const void> watch() const { return _token; }

    /// Silences the callbacks handed out so far.
    void reset() { _token = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
};

} // namespace base
