#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <string>

namespace base {

/// The rolling average of how long a piece of work takes, in milliseconds of real time.
class Profiler {
public:
    using Clock = std::chrono::steady_clock;

    explicit Profiler(std::size_t size) : _size(size) {}

    void start(Clock::time_point now = Clock::now()) { _started = now; }
    /// Keeps and gives the time since `start`.
    double stop(Clock::time_point now = Clock::now());
    /// Over the last `size` durations; NaN before the first.
    [[nodiscard]] double averange() const;

private:
    std::size_t _size;
    Clock::time_point _started;
    std::deque<double> _times;
};

/// Profilers by name.
class Profilers {
public:
    void create(const std::string& name, std::size_t size) { _profilers.insert_or_assign(name, Profiler(size)); }
    void start(const std::string& name, std::size_t size = 30) {
        _profilers.try_emplace(name, size).first->second.start();
    }
    double stop(const std::string& name) { return _profilers.at(name).stop(); }
    [[nodiscard]] double averange(const std::string& name) const { return _profilers.at(name).averange(); }

private:
    std::map<std::string, Profiler> _profilers;
};

} // namespace base
