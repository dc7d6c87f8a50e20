#pragma once

#include "base/Math.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace progress {

/// The frame rate over a ring of the last frames, so that one slow frame moves it little.
class FpsCounter {
public:
    explicit FpsCounter(std::size_t stackSize = 30) : _stack(stackSize, base::NOT_A_NUMBER) {}

    /// Records a frame at this time in seconds.
    void nextFrame(double now) {
        _index = (_index + 1) % _stack.size();
        _prevTime = std::exchange(_stack[_index], now);
    }

    /// NaN until the ring has been filled once.
    [[nodiscard]] double getFps() const { return static_cast<double>(_stack.size()) / (_stack[_index] - _prevTime); }

    void reset() { std::fill(_stack.begin(), _stack.end(), base::NOT_A_NUMBER); }

private:
    std::vector<double> _stack;
    std::size_t _index = 0;
    double _prevTime = base::NOT_A_NUMBER;
};

} // namespace progress
