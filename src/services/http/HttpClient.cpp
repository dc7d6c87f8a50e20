#include "services/http/HttpClient.h"

#include "base/WorkerPool.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <thread>

namespace services {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
/// How soon a request notices that it has been abandoned.
constexpr int POLL_MILLISECONDS = 25;

template <auto Cleanup>
struct Calls {
    void operator()(auto* handle) const { Cleanup(handle); }
};

struct ByteCounts {
    std::atomic<std::size_t> loaded = 0;
    std::atomic<std::size_t> total = 0;
};

/// One request, carried out on the calling thread.
class Exchange {
public:
    Exchange(const HttpRequest& request, ByteCounts& counts) : _request(request), _counts(counts) {}

    HttpAnswer run(const std::stop_token& abandoned, milliseconds stallTime) {
        if (!_easy || !_multi || !configure() || curl_multi_add_handle(_multi.get(), _easy.get()) != CURLM_OK)
            return std::nullopt;
        const bool ended = pump(abandoned, stallTime);
        const bool good = ended && succeeded();
        curl_multi_remove_handle(_multi.get(), _easy.get());
        return good ? HttpAnswer(std::move(_answer)) : std::nullopt;
    }

private:
    bool set(CURLoption option, auto value) { return curl_easy_setopt(_easy.get(), option, value) == CURLE_OK; }

    bool configure() {
        for (const std::string& header : _request.headers)
            _headers.reset(curl_slist_append(_headers.release(), header.c_str()));
        if (_request.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
            set(CURLOPT_POSTFIELDS, _request.body->empty() ? "" : base::asText(*_request.body).data());
        }
        // A redirected POST would turn into a GET whose success says nothing about the upload.
        set(CURLOPT_FOLLOWLOCATION, _request.body ? 0L : 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_HTTPHEADER, _headers.get());
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits for a name lookup that hangs, and with it the start-up or the end of the program.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout.count()));
        set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
        set(CURLOPT_WRITEDATA, this);
        // A redirect must not lead from a verified server to one that anybody can pose as.
        const char* const redirects = _request.url.starts_with("https:") ? "https" : PROTOCOLS;
        return set(CURLOPT_URL, _request.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, PROTOCOLS) &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, redirects) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               set(CURLOPT_SSL_VERIFYHOST, 2L);
    }

    /// False when the request was abandoned or stood still for too long.
    bool pump(const std::stop_token& abandoned, milliseconds stallTime) {
        int running = 1;
        while (curl_multi_perform(_multi.get(), &running) == CURLM_OK && running > 0) {
            if (abandoned.stop_requested() || Clock::now() - _lastMovement > stallTime)
                return false;
            curl_multi_poll(_multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        return running == 0;
    }

    [[nodiscard]] bool succeeded() const {
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued);
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return message && message->msg == CURLMSG_DONE && message->data.result == CURLE_OK && status / 100 == 2;
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        if (count > self._request.maxAnswerSize - self._answer.size())
            return 0;
        self._answer.insert(self._answer.end(), bytes, bytes + count);
        self._lastMovement = Clock::now();

        curl_off_t total = 0;
        curl_easy_getinfo(self._easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        self._counts.total = total > 0 ? static_cast<std::size_t>(total) : 0;
        self._counts.loaded = self._answer.size();
        return count;
    }

    const HttpRequest& _request;
    ByteCounts& _counts;
    base::Bytes _answer;
    Clock::time_point _lastMovement = Clock::now();
    std::unique_ptr<curl_slist, Calls<curl_slist_free_all>> _headers;
    std::unique_ptr<CURLM, Calls<curl_multi_cleanup>> _multi{curl_multi_init()};
    std::unique_ptr<CURL, Calls<curl_easy_cleanup>> _easy{curl_easy_init()};
};

} // namespace

struct HttpClient::Job {
    Transfer transfer;
    ByteCounts counts;
    std::size_t reportedBytes = 0;
    std::future<HttpAnswer> answer;
    /// Last, so that it is joined before anything that it uses goes.
    std::jthread thread;
};

HttpClient::HttpClient(milliseconds stallTime) : _stallTime(stallTime) {}

HttpClient::~HttpClient() {
    for (Job& job : _jobs)
        job.thread.request_stop();
}

HttpClient::Transfer& HttpClient::send(HttpRequest request) {
    Job& job = _jobs.emplace_back();
    std::packaged_task task(
        [&job, request = std::move(request), stallTime = _stallTime](const std::stop_token& abandoned) {
            // Not before the first request: most runs make none.
            [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
            return Exchange(request, job.counts).run(abandoned, stallTime);
        });
    job.answer = task.get_future();
    job.thread = std::jthread(std::move(task));
    return job.transfer;
}

HttpClient::Transfer& HttpClient::refuse() {
    std::promise<HttpAnswer> failure;
    failure.set_value(std::nullopt);
    Job& job = _jobs.emplace_back();
    job.answer = failure.get_future();
    return job.transfer;
}

void HttpClient::poll() {
    for (auto job = _jobs.begin(); job != _jobs.end();) {
        const bool finished = base::isReady(job->answer);
        if (const std::size_t loaded = job->counts.loaded; std::exchange(job->reportedBytes, loaded) != loaded)
            job->transfer.progress.emit(loaded, job->counts.total);
        if (!finished) {
            ++job;
            continue;
        }
        // Out of the list first, so that a listener which throws is not called again.
        std::list<Job> done;
        done.splice(done.end(), _jobs, job++);
        done.front().transfer.finished.emit(done.front().answer.get());
    }
}

bool HttpClient::isBusy() const {
    return !_jobs.empty();
}

} // namespace services
