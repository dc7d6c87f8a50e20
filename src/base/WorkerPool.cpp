#include "base/WorkerPool.h"

#include <algorithm>

namespace base {

WorkerPool::WorkerPool() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 2U, 4U);
    for (unsigned i = 0; i < count; ++i)
        _threads.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void WorkerPool::post(std::function<void()> job) {
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _changed.notify_one();
}

bool WorkerPool::idle() {
    const std::lock_guard lock(_mutex);
    return _jobs.empty() && _running == 0;
}

void WorkerPool::work() {
    for (;;) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_stopping)
            return;
        const std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        ++_running;
        lock.unlock();
        job();
        lock.lock();
        --_running;
    }
}

} // namespace base
