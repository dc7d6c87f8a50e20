/*
 * Sends usage reports through the analytics services and checks both places where they arrive: a
 * form posted to the collector and a file with one JSON object a line. The fixture fills in the
 * settings and then makes the services from them. Tests read the file back at once, but let
 * requests settle before counting them. Further tests cover missing settings, a file that cannot
 * be opened and the reading of device properties.
 */
#include "ServicesFixture.h"
#include "base/Digest.h"
#include "base/Log.h"
#include "services/analytics/ExceptionManager.h"
#include "services/analytics/GameAnalytics.h"
#include "support/headless/ProgressServices.h"
#include "support/headless/TemporaryDirectory.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace services {
namespace {

using nlohmann::json;
using testing::ElementsAre;

class AnalyticsTest : public ServicesFixture, protected support::ProgressServices {
protected:
    AnalyticsTest() {
        // The settings have to be in place before makeAnalytics, which gives the dummy when it
        // finds none.
        config.analytics = {.datacollectorURL = server.url("/store/"),
                            .hashSalt = "salt&salt=",
                            .trackerFile = storage.path() / "usage.jsonl"};
        analytics = makeAnalytics(http);
    }

    /// The given members of each line that the tracker wrote, joined.
    std::vector<std::string> tracked(std::initializer_list<const char*> members) {
        std::vector<std::string> lines;
        std::ifstream file(config.analytics.trackerFile);
        for (std::string line; std::getline(file, line);) {
            const json report = json::parse(line);
            std::string& joined = lines.emplace_back();
            // Members that a report lacks add nothing. dump() puts strings in quotes, which are
            // removed below, so category "C" and action "A" become CA.
            for (const char* member : members)
                if (report.contains(member))
                    joined += report[member].dump();
            std::erase(joined, '"');
        }
        return lines;
    }

    // Destroyed before http and config, which belong to the base fixture.
    std::unique_ptr<Analytics> analytics;
};

TEST_F(AnalyticsTest, TheCollectorGetsASignedForm) {
    analytics->TrackGlobalSkillsBrowse();
    analytics->stop();
    // Tracking after stop sends nothing, so two calls make one request.
    analytics->TrackGlobalSkillsBrowse();
    settle();

    ASSERT_EQ(server.requests().size(), 1U);
    const httplib::Request post = server.requests().front();
    const std::string data = post.get_param_value("data");
    // The signature covers the data as it reads after form decoding: the digest of data and salt
    // is taken, the salt is appended to it, and that is digested again.
    EXPECT_EQ(post.get_param_value("sign"), base::md5(base::md5(data + "salt&salt=") + "salt&salt="));
    const json record = json::parse(data);
    EXPECT_EQ(record["state"], "GSkills");
    EXPECT_EQ(record["GSkills"]["setting1"]["net1"]["RANGE"], 0);
    EXPECT_EQ(record["gameversion"], config.version);
    EXPECT_EQ(record["device"], "PC");
}

TEST_F(AnalyticsTest, LevelReportsTellFirstTriesFromRepeats) {
    using enum GameoverReport::Reason;
    state.setDefault({.levelnumber = 0, .difficulty = 1});
    state.getState().LevelCode = "level001";
    analytics->TrackLevelStart("level001");
    analytics->TrackGameover({Quit, 2, false});
    analytics->TrackGameover({Restart, 2, true});
    // With this win registered, the next report carries "-repeat" after the level code. The two
    // before it do not, as quitting and restarting win nothing.
    state.RegisterEvent(progress::event::GameOver{.stars = 3});
    analytics->TrackGameover({Win});
    analytics->TrackTiming("Level", "Loading...", 0);
    // The fraction 2.5 does not show up among the members read below, and the timing of 0 above
    // leaves no line at all.
    analytics->TrackEvent("C", "A", "", 2.5);

    EXPECT_THAT(tracked({"category", "action", "label", "value", "name"}),
                ElementsAre("level001StartRecruit0", "level001", "level001Exit-quickRecruit0",
                            "level001RestartRecruit0", "level001-repeatWinRecruit0", "CA"));
}

TEST_F(AnalyticsTest, RepeatsOfAnErrorAreCountedAndHeldBack) {
    ExceptionManager errors(*analytics);
    // Seven captures, at 0 to 6 seconds. The first is reported as same(1), the next four are only
    // counted, the one at 5 seconds is reported as same(6), and the seventh is held back again.
    for (std::uint32_t second = 0; second <= 6; ++second)
        errors.capture(std::make_exception_ptr(std::runtime_error("same")), second * 1000);
    // An int carries no message, so it becomes "Unknown Error", with a count of its own.
    errors.capture(std::make_exception_ptr(42), 6000);
    settle();

    EXPECT_THAT(tracked({"description"}), ElementsAre("same(1)", "same(6)", "Unknown Error(1)"));
    EXPECT_EQ(server.requests().size(), 3U);
}

TEST(Analytics, IsSilentWithoutSettings) {
    const data::AppConfig config;
    HttpClient http;
    EXPECT_NE(dynamic_cast<GameAnalyticsDummy*>(makeAnalytics(http).get()), nullptr);
}

TEST(Analytics, SaysOnceThatTheTrackerFileCannotBeOpened) {
    const support::TemporaryDirectory storage;
    const struct {
        const char* name;
        std::string file;
        bool told;
    } cases[] = {
        {"in a missing folder", storage.path() / "missing/usage.jsonl", true},
        {"a folder", storage.path(), true},
        {"none named", "", false},
    };
    for (const auto& [name, file, told] : cases) {
        std::vector<std::string> lines;
        // Capturing starts before the services are made, so a message from their construction
        // would count too.
        const base::log::Capture log([&](base::log::Level, std::string_view line) { lines.emplace_back(line); });
        data::DeploymentSettings settings;
        settings.analytics.trackerFile = file;
        const data::AppConfig config(settings);
        HttpClient http;
        const auto analytics = makeAnalytics(http);
        analytics->TrackView("Main");
        // A second report, which would repeat the message if it were given for each one.
        analytics->TrackEvent("Level", "Start", "", 1);

        EXPECT_EQ(lines.size(), told ? 1U : 0U) << name;
        // Each also holds for an empty list, so the check of the size has to come first.
        EXPECT_THAT(lines, testing::Each(testing::HasSubstr("analytics.trackerFile"))) << name;
    }
}

TEST(DeviceInfo, ReadsBuildProperties) {
    // The line with # is skipped, which leaves the model "null". Lines may end in CR LF, a value
    // stops at a second equals sign (4.4=x gives 4.4), and abi2, which comes later, replaces abi.
    const DeviceInfo device("# ro.product.model=comment\r\nnet.bt.name=Android\r\nro.build.version.release=4.4=x\n"
                            "ro.product.cpu.abi=one\nro.product.cpu.abi2=two\nro.build.version.sdk=19");
    EXPECT_EQ(device.model(), "null");
    EXPECT_EQ(device.os(), "Android ver. 4.4");
    EXPECT_EQ(device.value(DeviceInfo::Property::ProductCpu), "two");
    EXPECT_EQ(device.sdkVersion(), 19);
}

} // namespace
} // namespace services
