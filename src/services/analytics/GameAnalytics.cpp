/*
 * Words what happens in the game as categories, actions and labels, and passes them to whichever
 * channels exist. Level starts and endings meet in trackLevelEvent(), which reads history,
 * difficulty and play time from the shared GameState, so they must be called while that state
 * still describes the battle in question. A missing channel is a null pointer that is tested
 * before use, and stop() relies on the same tests. makeAnalytics() picks the channels from the
 * configuration.
 */
#include "services/analytics/GameAnalytics.h"

#include "base/Log.h"
#include "data/AppConfig.h"
#include "data/Resources.h"
#include "progress/GameState.h"
#include "progress/Save.h"
#include "services/analytics/ExceptionManager.h"
#include "services/analytics/FileTracker.h"

#include <fmt/core.h>

namespace services {
namespace {

using progress::GameState;

/// Leaving a battle up to this wave, unharmed, says more about the player's mood than about the level.
constexpr int LAST_QUICK_WAVE = 2;

/// Tells first attempts from repeats. A survival level has no first win, so it always counts as a repeat.
std::string getEventLevelID(std::string_view levelID) {
    const GameState& state = GameState::getInstance();
    // This test comes first and outweighs the level's own history: once it holds, even a level
    // that was never won gets "-replay".
    if (state.AllLevelsFinishedUpTo() != 0)
        return fmt::format("{}-replay", levelID);
    // The order matters: for an addon the story of the current map is not looked up at all. A
    // story level "L3" is reported as "L3" until it is won and as "L3-repeat" afterwards.
    const bool won = state.getState().isaddon || state.getMapStory(state.getState().currentMap).isWon();
    return fmt::format("{}{}", levelID, won ? "-repeat" : "");
}

// Wins and losses are named plainly, and only a battle that was left can be quick. Quitting in
// wave 2 with no guard lost gives "Exit-quick", in wave 3 "Exit"; a restart in wave 2 after losing
// a guard gives "Restart".
std::string prepareReason(const GameoverReport& report) {
    using enum GameoverReport::Reason;
    if (report.reason == Win || report.reason == Loose)
        return report.reason == Win ? "Win" : "Loose";
    const bool quick = report.waveNumber <= LAST_QUICK_WAVE && !report.lostGuard;
    return fmt::format("{}{}", report.reason == Quit ? "Exit" : "Restart", quick ? "-quick" : "");
}

} // namespace

void GameAnalytics::TrackView(std::string_view screenName) {
    if (_tracker)
        _tracker->TrackView(screenName);
}

void GameAnalytics::TrackException(const ExceptionInfo& info) {
    if (_tracker)
        _tracker->TrackException(info);
    // Independent of the tracker above: the collector gets the report even when there is no
    // tracker.
    if (_collector)
        _collector->Track({{{"msg", info.msg},
                            {"stack", info.stack},
                            {"errorTimeStamp", base::toInt(info.errorTimeStamp)},
                            {"type", info.type},
                            {"counter", info.counter},
                            {"errorID", info.errorID},
                            {"state", "Unhandled exception"}}});
}

void GameAnalytics::TrackEvent(std::string_view category, std::string_view action, std::string_view label,
                               double value) {
    if (_tracker)
        _tracker->TrackEvent(category, action, label, value);
}

void GameAnalytics::TrackTiming(std::string_view category, std::string_view action, std::uint32_t milliseconds,
                                std::string_view name) {
    // A duration of zero is dropped here, so it never reaches the tracker.
    if (_tracker && milliseconds != 0)
        _tracker->TrackTiming(category, action, milliseconds, name);
}

void GameAnalytics::TrackGlobalSkillsBrowse() {
    if (!_collector)
        return;
    // The save format's writer turns the tree into a plain value, so the report follows the layout
    // of a save. The check above spares this work when nobody would receive it.
    const base::Value tree = progress::Save::getInstance().format().write(GameState::getInstance().getTree());
    _collector->Track({{{"state", "GSkills"}, {"GSkills", tree}}});
}

void GameAnalytics::TrackGameover(const GameoverReport& report) {
    // The level comes from the game state, not from the report, so this has to run before the
    // state moves on to another level.
    trackLevelEvent(GameState::getInstance().getState().LevelCode, prepareReason(report));
}

void GameAnalytics::TrackLevelStart(std::string_view levelID) {
    trackLevelEvent(levelID, "Start");
    TrackView(levelID);
}

void GameAnalytics::TrackNewAchieve(int code) {
    // The code holds two numbers: 23 is group 2, looked up as "ACHGROUP2", and step 3, sent as the
    // label. The fixed locale keeps the group's name the same whatever language the player uses.
    const std::string group = data::Resources::getText(fmt::format("ACHGROUP{}", code / 10), data::Locale::Russian);
    TrackEvent("Achievement", group, std::to_string(code % 10), GameState::getInstance().getState().totaltime);
}

// Destroys both channels. Later reports are still accepted and go nowhere, so callers need not
// know that analytics has stopped.
void GameAnalytics::stop() {
    _tracker.reset();
    _collector.reset();
}

void GameAnalytics::trackLevelEvent(std::string_view levelID, std::string_view action) {
    const GameState& state = GameState::getInstance();
    TrackEvent(getEventLevelID(levelID), action, state.difficultyToString(data::Locale::English),
               state.getState().totaltime);
}

std::unique_ptr<Analytics> makeAnalytics(HttpClient& http) {
    const auto& config = data::AppConfig::getInstance();
    // Held by its concrete type because isSupported() is asked below; it becomes an
    // IAnalyticsTracker only when handed over.
    std::unique_ptr<FileTracker> tracker;
    if (config.withGA)
        tracker = std::make_unique<FileTracker>(config.analytics.trackerFile, config.analytics.gatoken);
    if (tracker && !tracker->isSupported()) {
        // Without a file named the tracker is off on purpose; with one, somebody expects the reports in it.
        if (!config.analytics.trackerFile.empty())
            base::log::warning("analytics.trackerFile: the file cannot be opened, so usage reports are not kept");
        // An unusable tracker becomes a missing one, which lets the test further down fall back to
        // the dummy.
        tracker.reset();
    }

    std::unique_ptr<DCTracker> collector;
    // The switch alone is not enough: without an address the collector is not built.
    if (config.withDC && !config.analytics.datacollectorURL.empty())
        collector = std::make_unique<DCTracker>(http);

    if (!tracker && !collector)
        return std::make_unique<GameAnalyticsDummy>();
    return std::make_unique<GameAnalytics>(std::move(tracker), std::move(collector));
}

} // namespace services
