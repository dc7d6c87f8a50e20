/*
 * Checks how command line arguments become window and application settings, and how a start that
 * fails is told to the player. The CommandLine tests go through the parse helper and look at the
 * result or at the base::Error it throws. The Program tests run runProgram and play, swap in an
 * error box handler that records its calls, and compare the boxes with what went to stderr and
 * with the exit status. Environment variables and the box handler belong to the whole process, so
 * the tests that change them put them back.
 */
#include "app/CommandLine.h"

#include "app/Program.h"
#include "base/Error.h"
#include "base/Files.h"
#include "platform/ErrorBox.h"
#include "support/DisplayHarness.h"
#include "support/game/PackageCopy.h"
#include "support/headless/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::HasSubstr;

// Takes the vector by value, so that putting the program name in front leaves the caller's list
// alone. The count is taken after the insertion: two arguments give a count of 3.
CommandLine parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "roadhold");
    return CommandLine::parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsEveryOption) {
    const support::TemporaryDirectory folder;
    // This folder does not exist yet. The parse has to create it along with its parent "new",
    // which the is_directory check below relies on.
    const std::string storage = folder.path() / "new/saves";
    const CommandLine line = parse({"--window", "1024x768", "--fullscreen", "--touch", "--data-dir", storage.c_str(),
                                    "--config", SOURCE_DIR "/docs/settings.example.json"});
    EXPECT_EQ(std::pair(line.window.width, line.window.height), std::pair(1024, 768));
    EXPECT_TRUE(line.window.fullscreen && line.application.touch);
    EXPECT_TRUE(std::filesystem::is_directory(storage));
    EXPECT_EQ(line.application.settings.userId, "player-0001");

    EXPECT_THAT(parse({"--help"}).answer, HasSubstr("--data-dir"));
    EXPECT_THAT(parse({"--version"}).answer, testing::StartsWith("Roadhold "));
}

TEST(CommandLine, ABadArgumentGetsOneLineThatNamesIt) {
    // In order: no height, a height of zero, a third number, a width too large for an int, a
    // missing settings file, a folder below something that is not a folder, and an unknown option.
    // The option comes first in each list, because the loop looks for arguments[0] in the message.
    const std::vector<const char*> cases[] = {
        {"--window", "800"},       {"--window", "800x0"},
        {"--window", "800x500x2"}, {"--window", "99999999999x5"},
        {"--config", "/no/such"},  {"--data-dir", "/dev/null/saves"},
        {"--frobnicate"},
    };
    for (const auto& arguments : cases)
        EXPECT_THAT([&] { (void)parse(arguments); },
                    testing::ThrowsMessage<base::Error>(AllOf(HasSubstr(arguments[0]), Not(HasSubstr("\n")))));
}

TEST(CommandLine, ADefaultDataFolderThatCannotBeUsedIsNamed) {
    const support::TemporaryDirectory home;
    // With a file where the folder .local belongs, .local/share/roadhold cannot be created below
    // it.
    base::writeFileAtomically(home.path() / ".local", base::asBytes("a file"));
    // Copied into strings, because the pointer that getenv returns may not survive the setenv
    // calls below.
    const std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("HOME", home.path().c_str(), 1);
    // XDG_DATA_HOME would take precedence over HOME, and the default folder would then not lie
    // under the blocked .local.
    unsetenv("XDG_DATA_HOME");
    // Nobody passed --data-dir here, so the message has to name the folder itself and must not
    // blame an option.
    EXPECT_THAT([] { (void)parse({}); },
                testing::ThrowsMessage<base::Error>(
                    AllOf(HasSubstr((home.path() / ".local/share/roadhold").string()), Not(HasSubstr("--data-dir")))));
    setenv("HOME", saved.c_str(), 1);
    if (!savedData.empty())
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
}

TEST(Program, ADataFolderThatCannotBeMadeIsToldInABoxAsWell) {
    const support::TemporaryDirectory folder;
    base::writeFileAtomically(folder.path() / "blocker", base::asBytes("a file"));
    base::writeFileAtomically(folder.path() / "roadhold", base::asBytes("a file where the data folder belongs"));
    const std::string below = (folder.path() / "blocker/saves").string();
    const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    // An empty folder means that no box is expected. The first case points into the string below,
    // which therefore has to outlive the table.
    const struct {
        std::vector<const char*> arguments;
        std::string folder;
    } cases[] = {
        {{"--data-dir", below.c_str()}, below},
        {{}, (folder.path() / "roadhold").string()},
        {{"--window", "12"}, ""},
    };
    for (const auto& [arguments, expectedFolder] : cases) {
        std::vector<std::pair<std::string, std::string>> boxes;
        // The handler writes to boxes by reference, and boxes ends with this round of the loop.
        // The real handler therefore goes back in right after the run, ahead of the assertions,
        // one of which can leave the test early.
        const platform::errorbox::Handler real = platform::errorbox::replace(
            [&](std::string_view title, std::string_view message) { boxes.emplace_back(title, message); });
        std::vector<const char*> line{"roadhold"};
        line.insert(line.end(), arguments.begin(), arguments.end());
        testing::internal::CaptureStderr();
        const int status = runProgram(static_cast<int>(line.size()), line.data());
        const std::string printed = testing::internal::GetCapturedStderr();
        platform::errorbox::replace(real);

        // A start refused because of its arguments or its data folder gives 2; a failure inside
        // play, in the next test, gives 1.
        EXPECT_EQ(status, 2) << printed;
        if (expectedFolder.empty()) {
            EXPECT_TRUE(boxes.empty()) << "a bad argument is told to the terminal that gave it";
            continue;
        }
        ASSERT_EQ(boxes.size(), 1U) << expectedFolder;
        EXPECT_EQ(boxes[0].first, "Roadhold");
        EXPECT_THAT(boxes[0].second, HasSubstr("\"" + expectedFolder + "\""));
        EXPECT_THAT(printed, HasSubstr(boxes[0].second)) << "the terminal hears the same reason";
    }
    if (savedData.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
}

TEST(Program, AStartUpThatCannotGoOnIsToldInABoxNamingTheFile) {
    const support::PackageCopy package;
    const std::string key = "assets/levels/level003/data.json";
    // Half of the level's JSON is written back, so the file is still found but no longer parses.
    const auto level = base::readFile(package.path() / key).value();
    package.write(key, base::asText(level).substr(0, level.size() / 2));
    const support::TemporaryDirectory storage;
    std::vector<std::pair<std::string, std::string>> boxes;
    const platform::errorbox::Handler real = platform::errorbox::replace(
        [&](std::string_view title, std::string_view message) { boxes.emplace_back(title, message); });
    platform::VirtualClock clock;
    auto runtime = std::make_unique<display::Runtime>(
        display::RuntimeOptions{.window = {.offscreen = true}, .audio = platform::AudioOutput::None}, clock);
    support::keepDriverLoaded();
    testing::internal::CaptureStderr();
    const int status =
        play(std::move(runtime), {.packageDirectory = package.path(), .storageDirectory = storage.path()});
    const std::string printed = testing::internal::GetCapturedStderr();
    platform::errorbox::replace(real);

    EXPECT_EQ(status, 1);
    ASSERT_EQ(boxes.size(), 1U) << printed;
    EXPECT_EQ(boxes[0].first, "Roadhold");
    // The package key must appear in the message, so that a player can tell which file is broken.
    EXPECT_THAT(boxes[0].second, HasSubstr(key));
    EXPECT_THAT(printed, HasSubstr(boxes[0].second)) << "the terminal hears the same reason";
}

} // namespace
} // namespace app
