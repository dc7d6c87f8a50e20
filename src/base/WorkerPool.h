#pragma once

#include "base/Service.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace base {

/// Threads for decoding and other work that must not hold up a frame.
///
/// A job works on its own copies and hands its result, or its exception, to a future that the main thread polls or
/// waits for. Dropping the future abandons the result without waiting. Jobs that have not started when the pool
/// ends never run.
class WorkerPool : public Service<WorkerPool> {
public:
    WorkerPool();
    ~WorkerPool();

    /// Without a pool, as in tools and small tests, the job runs at once.
    template <typename Job>
    static std::future<std::invoke_result_t<Job>> run(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        auto result = task->get_future();
        if (exists())
            getInstance().post([task] { (*task)(); });
        else
            (*task)();
        return result;
    }

    /// Calls `body(0)` to `body(count - 1)` on the pool's threads and this one, and returns when all are done. Also
    /// safe on a worker, since this thread takes what no other has begun. Throws the first exception of a call.
    static void forEach(std::size_t count, const std::function<void(std::size_t)>& body);

    /// True when every job given so far has ended: its result, or its exception, is in its future.
    [[nodiscard]] bool idle();

private:
    void post(std::function<void()> job);
    void work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    int _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

/// True when taking the future's result would not wait.
template <typename Future>
[[nodiscard]] bool isReady(const Future& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace base
