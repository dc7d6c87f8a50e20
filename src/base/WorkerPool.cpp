/*
 * Runs queued jobs on a fixed set of threads. `post` adds to the queue and wakes a worker waiting
 * in `work`; `_mutex` guards the queue, `_running` and `_stopping`. `forEach` spreads its calls
 * over helpers and the calling thread, which share a counter in a heap block.
 */
#include "base/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <exception>

namespace base {

WorkerPool::WorkerPool() {
    // `hardware_concurrency` may return 0, which the clamp turns into 2; 12 hardware threads give
    // 6 workers.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 2U, 8U);
    for (unsigned i = 0; i < count; ++i)
        _threads.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        // Without the lock, a worker between its test and its wait could miss the wake-up.
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void WorkerPool::forEach(std::size_t count, const std::function<void(std::size_t)>& body) {
    struct Shared {
        std::size_t count = 0;
        const std::function<void(std::size_t)>* body = nullptr;
        std::atomic<std::size_t> next = 0;
        std::mutex mutex;
        std::condition_variable finished;
        std::size_t done = 0;
        std::exception_ptr error;
    };
    const auto shared = std::make_shared<Shared>();
    shared->count = count;
    shared->body = &body;
    // A helper that starts after the last call was taken only looks at the counter, never at `body`, which may be gone.
    const auto take = [shared] {
        for (std::size_t index; (index = shared->next++) < shared->count;) {
            std::exception_ptr error;
            try {
                (*shared->body)(index);
            } catch (...) {
                // Kept for the caller, since the call must still be counted in `done` or `forEach`
                // would wait forever. The remaining calls run even after a failure.
                error = std::current_exception();
            }
            const std::lock_guard lock(shared->mutex);
            if (error && !shared->error)
                shared->error = error;
            if (++shared->done == shared->count)
                shared->finished.notify_all();
        }
    };
    if (exists() && count > 1) {
        WorkerPool& pool = getInstance();
        // The calling thread takes a share as well, so three calls need at most two helpers.
        for (std::size_t helper = 0; helper < std::min(count - 1, pool._threads.size()); ++helper)
            pool.post(take);
    }
    take();
    std::unique_lock lock(shared->mutex);
    shared->finished.wait(lock, [&] { return shared->done == shared->count; });
    if (shared->error)
        std::rethrow_exception(shared->error);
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
        // Raised in the same locked step as the removal, so `idle` cannot overlook a job that has
        // left the queue.
        ++_running;
        lock.unlock();
        job();
        lock.lock();
        --_running;
    }
}

} // namespace base
