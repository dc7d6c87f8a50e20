#include "base/Files.h"
#include "data/AssetManager.h"
#include "levels/LevelManager.h"
#include "platform/Bitmap.h"
#include "progress/GameState.h"
#include "progress/LocalStore.h"
#include "support/game/GameHarness.h"
#include "support/game/PackageCopy.h"
#include "support/headless/LoopbackServer.h"

#include <gmock/gmock.h>
#include <zip.h>
#include <zlib.h>

namespace app {
namespace {

namespace fs = std::filesystem;

using Files = std::vector<std::pair<std::string, std::string>>;

/// An archive's files, by their asset keys, that the game cannot load: the package's copies must serve.
const Files BROKEN = {
    {"assets/levels/level001/data.json", R"({"name": "not a level"})"},
    {"assets/levels/leveldescriptor.json", R"({"levels": [)"},
    {"assets/atlas1.json", R"({"animations": 7})"},
    {"assets/levels-addon/leveldescriptor.json",
     R"({"levels": [{"id": "level-endless-001", "challenge": "Viper"}, {"id": "elsewhere", "challenge": "Magnet"}]})"},
};

std::string zipOf(const Files& files, const fs::path& scratch) {
    zip_t* archive = zip_open(scratch.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [key, content] : files) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, key.substr(std::string_view("assets/").size()).c_str(), source, 0);
    }
    zip_close(archive);
    return std::string(base::asText(base::readFile(scratch).value()));
}

/// A game that has been played once, whose package then names an archive on this server.
class ArchiveTest : public testing::Test {
protected:
    ArchiveTest() {
        game.options.packageDirectory = package.path();
        // A slot in use, so that its loss would show.
        game.openMap();
        progress::GameState::getInstance().setLastDifficulty(2);
        game.quit();
        package.write("assets/external.json", descriptor);
    }

    [[nodiscard]] fs::path stored(std::string_view key) const { return game.options.storageDirectory / key; }

    void expectTheSaveKept() {
        game.quit();
        const auto store = progress::LocalStore::unpack(base::readFile(stored("gamesave")).value());
        EXPECT_EQ(store["slot0"]["playdifficulty"].number(), 2);
    }

    support::LoopbackServer server;
    const support::PackageCopy package;
    const std::string descriptor = R"({"url": ")" + server.url("/store/assets.zip") + R"("})";
    support::GameHarness game;
};

TEST_F(ArchiveTest, AStoredFileThatFailsIsSetAsideForThePackagesCopy) {
    // As an archive that was installed unchecked left them.
    base::writeFileAtomically(stored("assets/external.json"), base::asBytes(descriptor));
    for (const auto& [key, content] : BROKEN)
        base::writeFileAtomically(stored(key), base::asBytes(content));

    game.launch({.levelnumber = 0});
    game.advance(1);
    EXPECT_TRUE(server.requests().empty());
    for (const auto& [key, content] : BROKEN) {
        EXPECT_FALSE(fs::exists(stored(key))) << key;
        EXPECT_EQ(base::asText(base::readFile(stored("set-aside/" + key)).value()), content) << key;
    }
    expectTheSaveKept();
}

TEST_F(ArchiveTest, ADownloadedFileIsCheckedBeforeItIsInstalled) {
    const std::string goodKey = "assets/levels/level002/data.json";
    Files files = BROKEN;
    files.emplace_back(goodKey, base::asText(base::readFile(package.path() / goodKey).value()));
    const support::TemporaryDirectory scratch;
    server.put("assets.zip", zipOf(files, scratch.path() / "made.zip"));

    game.launch({.levelnumber = 0});
    game.advance(1);
    EXPECT_EQ(server.requests().size(), 1U);
    EXPECT_TRUE(fs::exists(stored(goodKey)));
    EXPECT_TRUE(fs::exists(stored("assets/external.json")));
    for (const auto& [key, content] : BROKEN)
        EXPECT_FALSE(fs::exists(stored(key))) << key;

    // Installed: the next start fetches nothing.
    game.quit();
    game.start();
    EXPECT_EQ(server.requests().size(), 1U);
    expectTheSaveKept();
}

TEST_F(ArchiveTest, ALevelListThatNamesWhatTheGameCannotPlayIsRefused) {
    const std::string story = "assets/levels/leveldescriptor.json";
    const std::string survival = "assets/levels-addon/leveldescriptor.json";
    const auto storyList = [](const std::string& lastEntry) {
        std::string entries;
        for (int level = 1; level < 16; ++level)
            entries += fmt::format(R"({{"id": "level{:03}"}}, )", level);
        return R"({"levels": [)" + entries + lastEntry + "]}";
    };
    const std::vector<std::pair<std::string, std::string>> lists = {
        {story, storyList(R"({"id": "level099"})")},
        {story, storyList(R"({"id": 16})")},
        {story, R"({"levels": {"id": "level001"}})"},
        {story, R"({"levels": []})"},
        {survival,
         R"({"levels": [{"id": "level-endless-001", "challenge": "Viper"}, {"id": "level-endless-002", "challenge": 2}]})"},
        {survival, R"({"levels": [{"id": "level-endless-001", "challenge": "Viper"}]})"},
    };
    const std::string goodKey = "assets/levels/level002/data.json";
    const std::string good(base::asText(base::readFile(package.path() / goodKey).value()));
    for (const auto& [key, list] : lists) {
        SCOPED_TRACE(list);
        const support::TemporaryDirectory scratch;
        server.put("assets.zip", zipOf({{key, list}, {goodKey, good}}, scratch.path() / "made.zip"));
        game.quit();
        fs::remove_all(stored("assets"));
        game.start();
        EXPECT_TRUE(fs::exists(stored(goodKey)));
        EXPECT_FALSE(fs::exists(stored(key)));
        // The lists are read before the archive is in: its files serve from the next start on.
        game.quit();
        game.openMap();
        EXPECT_EQ(levels::LevelManager::getInstance().levelsCount(), 16);
        EXPECT_EQ(levels::LevelManager::getInstance().additionalCount(), 2);
    }
    expectTheSaveKept();
}

} // namespace
} // namespace app
