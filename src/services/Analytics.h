#pragma once

#include "base/Math.h"
#include "base/Service.h"

#include <cstdint>
#include <string_view>

namespace services {

struct ExceptionInfo;

/// A receiver of usage reports. Reports are fire and forget: none fails, and none changes the game.
class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;

    virtual void TrackView(std::string_view screenName) = 0;
    virtual void TrackException(const ExceptionInfo& info) = 0;
    virtual void TrackEvent(std::string_view category, std::string_view action, std::string_view label = {},
                            double value = base::NOT_A_NUMBER) = 0;
    virtual void TrackTiming(std::string_view category, std::string_view action, std::uint32_t milliseconds,
                             std::string_view name = {}) = 0;
};

/// How a battle ended or was left.
struct GameoverReport {
    enum class Reason { Quit, Win, Loose, Restart };

    Reason reason;
    /// From 1; 0 before the first wave.
    int waveNumber = 0;
    bool lostGuard = false;
};

/// The one object through which the whole program reports its use.
class Analytics : public IAnalyticsTracker, public base::Service<Analytics> {
public:
    virtual void TrackGlobalSkillsBrowse() = 0;
    virtual void TrackGameover(const GameoverReport& report) = 0;
    virtual void TrackLevelStart(std::string_view levelID) = 0;
    virtual void TrackNewAchieve(int code) = 0;
    /// Silences every report for the rest of the run.
    virtual void stop() = 0;
};

/// Drops everything.
class GameAnalyticsDummy final : public Analytics {
public:
    void TrackView(std::string_view) override {}
    void TrackException(const ExceptionInfo&) override {}
    void TrackEvent(std::string_view, std::string_view, std::string_view, double) override {}
    void TrackTiming(std::string_view, std::string_view, std::uint32_t, std::string_view) override {}
    void TrackGlobalSkillsBrowse() override {}
    void TrackGameover(const GameoverReport&) override {}
    void TrackLevelStart(std::string_view) override {}
    void TrackNewAchieve(int) override {}
    void stop() override {}
};

} // namespace services
