#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

/// The debug console: lines on stderr. `info` is heard only when ROADHOLD_VERBOSE is set in the environment.
namespace base::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view line);

/// While it lives, lines go to `sink` instead of stderr, from every thread, one at a time; `info` too. A run that is
/// tested keeps its lines apart from those of the run before. A second capture replaces the first until it ends.
class Capture {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Capture(Sink sink);
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

private:
    friend void write(Level level, std::string_view line);

    Sink _sink;
    Capture* _replaced;
};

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
