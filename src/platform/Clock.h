#pragma once

#include <chrono>

namespace platform {

/// The one source of time, in seconds since the clock was made.
class Clock {
public:
    virtual ~Clock() = default;

    [[nodiscard]] virtual double now() const = 0;
    virtual void sleepUntil(double time) = 0;
};

/// Real time, which never runs backwards.
class SystemClock final : public Clock {
public:
    [[nodiscard]] double now() const override;
    void sleepUntil(double time) override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Time that passes only when it is told to.
class VirtualClock final : public Clock {
public:
    [[nodiscard]] double now() const override { return _now; }
    void sleepUntil(double time) override { _now = time > _now ? time : _now; }
    void advance(double seconds) { _now += seconds; }

private:
    double _now = 0;
};

} // namespace platform
