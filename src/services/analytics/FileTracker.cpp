/*
 * Turns each kind of report into an object with a "type" member and writes it as a line of text.
 * The Track methods only choose the members, leaving out those that would say nothing; append()
 * adds the property, converts and writes, so every line passes through it.
 */
#include "services/analytics/FileTracker.h"

#include "services/analytics/ExceptionManager.h"
#include "services/analytics/Json.h"

#include <fmt/core.h>

namespace services {

// Append mode keeps the lines of earlier runs. A failed open does not throw, so the owner has to
// ask isSupported().
FileTracker::FileTracker(const std::string& path, std::string property)
    : _file(path, std::ios::app), _property(std::move(property)) {}

void FileTracker::TrackView(std::string_view screenName) {
    append({{{"type", "view"}, {"name", std::string(screenName)}}});
}

void FileTracker::TrackException(const ExceptionInfo& info) {
    // The count goes into the text: "Disk full" seen three times becomes "Disk full(3)".
    append({{{"type", "exception"}, {"description", fmt::format("{}({})", info.msg, info.counter)}, {"fatal", false}}});
}

void FileTracker::TrackEvent(std::string_view category, std::string_view action, std::string_view label, double value) {
    base::Object report{{{"type", "event"}, {"category", std::string(category)}, {"action", std::string(action)}}};
    if (!label.empty())
        report.set("label", std::string(label));
    // Only whole numbers that survive the conversion are written: 12.0 gives 12, while 2.5 leaves
    // the member out.
    if (base::toInt(value) == value)
        report.set("value", base::toInt(value));
    append(std::move(report));
}

void FileTracker::TrackTiming(std::string_view category, std::string_view /*action*/, std::uint32_t milliseconds,
                              std::string_view name) {
    base::Object report{
        {{"type", "timing"}, {"category", std::string(category)}, {"milliseconds", base::toInt(milliseconds)}}};
    if (!name.empty())
        report.set("name", std::string(name));
    append(std::move(report));
}

void FileTracker::append(base::Object report) {
    report.set("property", _property);
    // The flush after each line hands it to the system at once, so a crash soon after an exception
    // report does not take the report with it.
    _file << toJson(std::move(report)) << '\n' << std::flush;
}

} // namespace services
