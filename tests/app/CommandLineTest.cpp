#include "app/CommandLine.h"

#include "base/Error.h"
#include "base/Files.h"
#include "support/headless/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::HasSubstr;

CommandLine parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "roadhold");
    return CommandLine::parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsEveryOption) {
    const support::TemporaryDirectory folder;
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
    base::writeFileAtomically(home.path() / ".local", base::asBytes("a file"));
    const std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    EXPECT_THAT([] { (void)parse({}); },
                testing::ThrowsMessage<base::Error>(
                    AllOf(HasSubstr((home.path() / ".local/share/roadhold").string()), Not(HasSubstr("--data-dir")))));
    setenv("HOME", saved.c_str(), 1);
    if (!savedData.empty())
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
}

} // namespace
} // namespace app
