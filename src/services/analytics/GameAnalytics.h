#pragma once

#include "services/Analytics.h"
#include "services/analytics/DCTracker.h"

#include <memory>

namespace services {

/// Builds the game's own reports, and routes each report to the channels that are switched on: the tracker takes
/// views, events and timings, the data collector the skill tree, and both take errors.
class GameAnalytics final : public Analytics {
public:
    /// Either channel may be missing.
    GameAnalytics(std::unique_ptr<IAnalyticsTracker> tracker, std::unique_ptr<DCTracker> collector)
        : _tracker(std::move(tracker)), _collector(std::move(collector)) {}

    void TrackView(std::string_view screenName) override;
    void TrackException(const ExceptionInfo& info) override;
    void TrackEvent(std::string_view category, std::string_view action, std::string_view label, double value) override;
    void TrackTiming(std::string_view category, std::string_view action, std::uint32_t milliseconds,
                     std::string_view name) override;
    void TrackGlobalSkillsBrowse() override;
    void TrackGameover(const GameoverReport& report) override;
    void TrackLevelStart(std::string_view levelID) override;
    void TrackNewAchieve(int code) override;
    void stop() override;

private:
    void trackLevelEvent(std::string_view levelID, std::string_view action);

    std::unique_ptr<IAnalyticsTracker> _tracker;
    std::unique_ptr<DCTracker> _collector;
};

/// The analytics that the configuration asks for: the dummy when no channel is both switched on and usable.
[[nodiscard]] std::unique_ptr<Analytics> makeAnalytics(HttpClient& http);

} // namespace services
