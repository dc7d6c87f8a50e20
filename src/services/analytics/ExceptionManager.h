#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>

namespace services {

class IAnalyticsTracker;

/// The report of an error that nothing caught.
struct ExceptionInfo {
    static constexpr const char* UNKNOWN_ERROR = "Unknown Error";
    static constexpr const char* UNKNOWN_TYPE = "UntypedError";

    /// `now` is in milliseconds since the application started.
    ExceptionInfo(const std::exception_ptr& error, std::uint32_t now);

    std::string msg = UNKNOWN_ERROR;
    /// Only our own errors know where they were thrown; for the others, type and message stand in.
    std::string stack = UNKNOWN_ERROR;
    std::string type = UNKNOWN_TYPE;
    std::uint32_t errorTimeStamp;
    /// The occurrences that this report stands for.
    int counter = 1;
    int errorID = 0;
};

/// Groups uncaught errors by kind. A new kind is reported at once; its repeats are counted, and reported at most
/// once in five seconds, so that an error in every frame floods nobody.
class ExceptionManager {
public:
    explicit ExceptionManager(IAnalyticsTracker& tracker) : _tracker(tracker) {}

    void capture(const std::exception_ptr& error, std::uint32_t now);

private:
    static constexpr std::uint32_t ANTISPAM = 5000;

    IAnalyticsTracker& _tracker;
    /// By the error's id and the digest of its stack.
    std::map<std::pair<int, std::string>, ExceptionInfo> _pool;
};

} // namespace services
