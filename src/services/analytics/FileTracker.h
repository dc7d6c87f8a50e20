#pragma once

#include "base/Value.h"
#include "services/Analytics.h"

#include <fstream>

namespace services {

/// Stands in for a vendor's tracker: appends each report to a file, as one line of JSON.
class FileTracker final : public IAnalyticsTracker {
public:
    /// `property` is the tracking property's id, which every line carries.
    FileTracker(const std::string& path, std::string property);

    /// False without a file that can be written.
    [[nodiscard]] bool isSupported() const { return _file.is_open(); }

    void TrackView(std::string_view screenName) override;
    void TrackException(const ExceptionInfo& info) override;
    void TrackEvent(std::string_view category, std::string_view action, std::string_view label, double value) override;
    void TrackTiming(std::string_view category, std::string_view action, std::uint32_t milliseconds,
                     std::string_view name) override;

private:
    void append(base::Object report);

    std::ofstream _file;
    std::string _property;
};

} // namespace services
