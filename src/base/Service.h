#pragma once

#include <typeinfo>

namespace base {
namespace detail {
[[noreturn]] void throwMissingService(const std::type_info& type);
[[noreturn]] void throwSecondService(const std::type_info& type);
} // namespace detail

/// Makes a run-long object reachable through `T::getInstance()` for as long as it lives.
///
/// The object stays an ordinary one that the application (or a test) builds, owns and drops; nothing is created on
/// first use and nothing survives into the next test. Only the main thread may build one.
template <typename T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    [[nodiscard]] static T& getInstance() {
        if (!_instance)
            detail::throwMissingService(typeid(T));
        return static_cast<T&>(*_instance);
    }

    [[nodiscard]] static bool exists() { return _instance != nullptr; }

protected:
    Service() {
        if (_instance)
            detail::throwSecondService(typeid(T));
        _instance = this;
    }
    ~Service() { _instance = nullptr; }

private:
    static inline Service* _instance = nullptr;
};

} // namespace base
