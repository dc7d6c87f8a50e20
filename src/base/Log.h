#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

/// The debug console: lines on stderr. `info` is heard only when ROADHOLD_VERBOSE is set in the environment.
namespace base::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view line);

template <typename... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace base::log
