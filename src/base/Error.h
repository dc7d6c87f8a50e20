#pragma once

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace base {

/// A failure whose text is fit to be shown to a developer as it stands: one line that names what went wrong.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text);

    template <typename First, typename... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}

    /// The calls that led to the error, one a line, as offsets that addr2line can resolve.
    [[nodiscard]] std::string stack() const;

private:
    std::array<void*, 16> _frames{};
    int _frameCount;
};

} // namespace base
