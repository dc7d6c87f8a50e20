/*
 * Sends each line either to the current capture or to stderr. One mutex guards the current capture
 * and stays locked while its sink runs.
 */
#include "base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace base::log {
namespace {

// Created on first use, so logging works even while other globals are being built.
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Capture*& currentCapture() {
    static Capture* capture = nullptr;
    return capture;
}

} // namespace

Capture::Capture(Sink sink) : _sink(std::move(sink)) {
    const std::lock_guard lock(sinkMutex());
    _replaced = std::exchange(currentCapture(), this);
}

Capture::~Capture() {
    const std::lock_guard lock(sinkMutex());
    if (currentCapture() == this)
        currentCapture() = _replaced;
}

void write(Level level, std::string_view line) {
    static const bool verbose = std::getenv("ROADHOLD_VERBOSE") != nullptr;
    {
        const std::lock_guard lock(sinkMutex());
        if (Capture* capture = currentCapture()) {
            // A sink must not log: the mutex is held and cannot be locked twice.
            capture->_sink(level, line);
            return;
        }
    }
    // Comes after the capture, which therefore hears `info` as well.
    if (level == Level::Info && !verbose)
        return;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

} // namespace base::log
