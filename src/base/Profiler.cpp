/*
 * Keeps the latest durations in a queue and averages them on request.
 */
#include "base/Profiler.h"

#include "base/Math.h"

#include <numeric>

namespace base {

double Profiler::stop(Clock::time_point now) {
    const double duration = std::chrono::duration<double, std::milli>(now - _started).count();
    _times.push_back(duration);
    // With a size of 2, the durations 10, 20 and 60 leave 20 and 60, an average of 40.
    if (_times.size() > _size)
        _times.pop_front();
    return duration;
}

double Profiler::averange() const {
    if (_times.empty())
        return NOT_A_NUMBER;
    return std::accumulate(_times.begin(), _times.end(), 0.0) / static_cast<double>(_times.size());
}

} // namespace base
