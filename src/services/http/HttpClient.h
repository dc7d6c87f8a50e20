#pragma once

#include "base/Bytes.h"
#include "base/Signal.h"

#include <chrono>
#include <list>
#include <optional>
#include <string>

namespace services {

struct HttpRequest {
    std::string url;
    /// Whole lines, such as "Cache-Control: no-cache".
    std::vector<std::string> headers;
    /// With a body the request is a POST.
    std::optional<base::Bytes> body;
    std::size_t maxAnswerSize = 1U << 20U;
    /// For the whole request. It also fails once it has stood still for the client's stall time.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

/// The body of a successful answer. Nothing for any failure: no connection, a time-out, a status outside 2xx, a
/// body that is cut off or too large.
using HttpAnswer = std::optional<base::Bytes>;

/// HTTP and HTTPS requests that never block a frame. Each runs on a thread of its own, and `poll` delivers what has
/// become of them. Addresses can hold secrets, so they are never logged.
class HttpClient {
public:
    /// The notices of one request; connect to them at once. A request goes on when nobody listens.
    struct Transfer {
        /// The bytes loaded, and the total when the server names one (else 0).
        base::Signal<std::size_t, std::size_t> progress;
        base::Signal<const HttpAnswer&> finished;
    };

    explicit HttpClient(std::chrono::milliseconds stallTime = std::chrono::seconds(10));
    /// Abandons what is still under way.
    ~HttpClient();

    Transfer& send(HttpRequest request);
    /// A transfer that sends nothing and fails at the next `poll`, for a request that cannot be made.
    Transfer& refuse();
    /// Call between frames.
    void poll();
    [[nodiscard]] bool isBusy() const;

private:
    struct Job;

    std::chrono::milliseconds _stallTime;
    std::list<Job> _jobs;
};

} // namespace services
