/*
 * Checks how the game treats asset files that it cannot use, whether they come in a downloaded
 * archive or already lie in storage. The tests build a zip with `zipOf`, serve it from a loopback
 * server that the package's descriptor names, start the game, and then look at which files reached
 * the storage directory. Files that fail must be left out of the installation or moved to the
 * set-aside folder, while the package's copies serve in their place. `ArchiveTest` also checks
 * that the player's save survives; `BrokenPictureTest` runs each kind of broken picture or region
 * list and compares a battle's screenshot with one drawn from the package alone.
 */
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
        // Names inside the archive lack the leading "assets/": "assets/ui.png" is stored as
        // "ui.png". A key must therefore begin with that folder.
        zip_file_add(archive, key.substr(std::string_view("assets/").size()).c_str(), source, 0);
    }
    // The sources only point at the strings in `files`, and libzip reads them while closing, so
    // `files` must live until here and the archive can be read back only afterwards.
    zip_close(archive);
    return std::string(base::asText(base::readFile(scratch).value()));
}

/// The package's story levels, in their order.
std::vector<std::string> packagedStoryLevels() {
    // Gives "level001" to "level016", padded to three digits.
    std::vector<std::string> ids;
    for (int level = 1; level <= 16; ++level)
        ids.push_back(fmt::format("level{:03}", level));
    return ids;
}

/// The story levels that the map offers, in their order.
std::vector<std::string> offeredStoryLevels() {
    std::vector<std::string> ids;
    // Reads the running game's level manager, so the map has to be open before the result means
    // anything.
    for (const auto& entry : levels::LevelManager::getInstance().getLevelPool(levels::Category::Levels))
        ids.push_back(entry.id);
    return ids;
}

/// A list of story levels: these, and then the last entry as it is given.
std::string storyList(const std::vector<std::string>& ids, std::string_view lastEntry) {
    // Each id leaves a comma behind it, so a last entry must follow. That entry goes in as raw
    // JSON, which lets a test pass a malformed one such as {"id": 16}.
    std::string entries;
    for (const std::string& id : ids)
        entries += fmt::format(R"({{"id": "{}"}}, )", id);
    return R"({"levels": [)" + entries + std::string(lastEntry) + "]}";
}

/// A game that has been played once, whose package then names an archive on this server.
class ArchiveTest : public testing::Test {
protected:
    ArchiveTest() {
        game.options.packageDirectory = package.path();
        // A slot in use, so that its loss would show.
        game.openMap();
        // The value that `expectTheSaveKept` looks for at the end of a test.
        progress::GameState::getInstance().setLastDifficulty(2);
        // The first run ends before the descriptor is written, so it cannot fetch from this test's
        // server.
        game.quit();
        package.write("assets/external.json", descriptor);
    }

    [[nodiscard]] fs::path stored(std::string_view key) const { return game.options.storageDirectory / key; }

    void expectTheSaveKept() {
        // Quits first, then reads the save from the disk rather than from the game's memory. The
        // game is stopped afterwards, so this belongs at the end of a test.
        game.quit();
        const auto store = progress::LocalStore::unpack(base::readFile(stored("gamesave")).value());
        EXPECT_EQ(store["slot0"]["playdifficulty"].number(), 2);
    }

    // The order of these members matters: `descriptor` is built from the server's address, and the
    // game, declared last, is destroyed before the server and the package that it uses.
    support::LoopbackServer server;
    const support::PackageCopy package;
    const std::string descriptor = R"({"url": ")" + server.url("/store/assets.zip") + R"("})";
    support::GameHarness game;
};

// The storage holds the same descriptor as the package, so the game takes the archive for
// installed and reads the stored files. Each broken one must move, unchanged, to the same key
// under "set-aside/".
TEST_F(ArchiveTest, AStoredFileThatFailsIsSetAsideForThePackagesCopy) {
    // As an archive that was installed unchecked left them.
    base::writeFileAtomically(stored("assets/external.json"), base::asBytes(descriptor));
    for (const auto& [key, content] : BROKEN)
        base::writeFileAtomically(stored(key), base::asBytes(content));

    game.launch({.levelnumber = 0});
    game.advance(1);
    // No request shows that the broken files came from storage and not from a download.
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
    // A file copied from the package unchanged, to show that the broken files beside it do not
    // stop the rest of the archive.
    files.emplace_back(goodKey, base::asText(base::readFile(package.path() / goodKey).value()));
    const support::TemporaryDirectory scratch;
    server.put("assets.zip", zipOf(files, scratch.path() / "made.zip"));

    game.launch({.levelnumber = 0});
    game.advance(1);
    EXPECT_EQ(server.requests().size(), 1U);
    EXPECT_TRUE(fs::exists(stored(goodKey)));
    // The stored descriptor records which archive was installed; the second start below relies on
    // it.
    EXPECT_TRUE(fs::exists(stored("assets/external.json")));
    for (const auto& [key, content] : BROKEN)
        EXPECT_FALSE(fs::exists(stored(key))) << key;

    // Installed: the next start fetches nothing.
    game.quit();
    game.start();
    // Still the one request from the first launch.
    EXPECT_EQ(server.requests().size(), 1U);
    expectTheSaveKept();
}

// Serves one archive for each faulty level list and expects the list alone to be refused: the two
// added levels are installed, and the map keeps offering the package's levels in the package's
// order.
TEST_F(ArchiveTest, ALevelListThatNamesWhatTheGameCannotPlayOrMovesProgressIsRefused) {
    const std::string story = "assets/levels/leveldescriptor.json";
    const std::string survival = "assets/levels-addon/leveldescriptor.json";
    const std::vector<std::string> ours = packagedStoryLevels();
    // Leaves the sixteenth place free, so a list completed by `storyList` has the package's length
    // but another last entry.
    const std::vector<std::string> fifteen(ours.begin(), ours.end() - 1);
    // Runs from level016 down to level002, as `rend() - 1` stops before level001. The list adds
    // that one at the end, so it names the right levels in the wrong order.
    const std::vector<std::string> reversedButFirst(ours.rbegin(), ours.rend() - 1);
    // Here level017 comes before level001 and moves each of the package's levels back by one
    // place.
    std::vector<std::string> insertedFirst = {"level017"};
    insertedFirst.insert(insertedFirst.end(), ours.begin(), ours.end());
    // Holds level001 in first and seventeenth place; the entry added later repeats level002 as
    // well.
    std::vector<std::string> namedTwice = ours;
    namedTwice.emplace_back("level001");
    const std::vector<std::pair<std::string, std::string>> lists = {
        {story, storyList(fifteen, R"({"id": "level099"})")},
        // As many levels, none named twice, but another in the package's last place would take over its progress.
        {story, storyList(fifteen, R"({"id": "level017"})")},
        {story, storyList(fifteen, R"({"id": 16})")},
        {story, R"({"levels": {"id": "level001"}})"},
        {story, R"({"levels": []})"},
        {story, storyList(reversedButFirst, R"({"id": "level001"})")},
        {story, storyList(insertedFirst, R"({"id": "level018"})")},
        {story, storyList(namedTwice, R"({"id": "level002"})")},
        {survival,
         R"({"levels": [{"id": "level-endless-001", "challenge": "Viper"}, {"id": "level-endless-002", "challenge": 2}]})"},
        {survival, R"({"levels": [{"id": "level-endless-001", "challenge": "Viper"}]})"},
    };
    // Levels that the package lacks, which a list may add.
    const std::string good(base::asText(base::readFile(package.path() / "assets/levels/level002/data.json").value()));
    // Both are playable copies of level002, so a list that names them cannot be refused for want
    // of their data.
    const Files added = {{"assets/levels/level017/data.json", good}, {"assets/levels/level018/data.json", good}};
    for (const auto& [key, list] : lists) {
        SCOPED_TRACE(list);
        const support::TemporaryDirectory scratch;
        Files files = added;
        files.emplace_back(key, list);
        server.put("assets.zip", zipOf(files, scratch.path() / "made.zip"));
        game.quit();
        // Also removes the descriptor stored by the previous case; with it in place the game would
        // count the archive as installed and fetch nothing.
        fs::remove_all(stored("assets"));
        game.start();
        // Proves that the archive was fetched and unpacked, without which the missing list below
        // would show nothing.
        for (const auto& [level, content] : added)
            EXPECT_TRUE(fs::exists(stored(level)));
        EXPECT_FALSE(fs::exists(stored(key)));
        // The lists are read before the archive is in: its files serve from the next start on.
        game.quit();
        game.openMap();
        EXPECT_EQ(offeredStoryLevels(), ours);
        // The survival list is the package's too, with its two levels.
        EXPECT_EQ(levels::LevelManager::getInstance().additionalCount(), 2);
    }
    expectTheSaveKept();
}

// The list itself is well formed and keeps the package's levels in place, adding level017 at the
// end. It must go all the same, because the data of the level it adds is refused.
TEST_F(ArchiveTest, ADownloadedLevelThatCannotBePlayedIsLeftOutWithTheListThatAddsIt) {
    const std::string list = "assets/levels/leveldescriptor.json";
    const std::string broken = "assets/levels/level017/data.json";
    const std::string goodKey = "assets/levels/level002/data.json";
    const std::vector<std::string> ours = packagedStoryLevels();
    // Its names read, as the list needs them, but it has no roads to send a wave along.
    const std::string namesOnly = R"({"texts": {"EN": {"name": "Salt Flats", "desc": "Hold the crossing."}}})";
    const support::TemporaryDirectory scratch;
    server.put("assets.zip",
               zipOf({{list, storyList(ours, R"({"id": "level017"})")},
                      {broken, namesOnly},
                      {goodKey, std::string(base::asText(base::readFile(package.path() / goodKey).value()))}},
                     scratch.path() / "made.zip"));

    game.start();
    EXPECT_TRUE(fs::exists(stored(goodKey)));
    EXPECT_FALSE(fs::exists(stored(broken)));
    EXPECT_FALSE(fs::exists(stored(list)));
    // Left out before it was installed, rather than set aside once the game found it wanting.
    EXPECT_FALSE(fs::exists(stored(data::AssetManager::SET_ASIDE_FOLDER)));

    game.quit();
    // A second start, since installed files serve only from the start after the download.
    game.openMap();
    EXPECT_EQ(offeredStoryLevels(), ours);
    EXPECT_FALSE(fs::exists(stored(data::AssetManager::SET_ASIDE_FOLDER)));
    expectTheSaveKept();
}

TEST_F(ArchiveTest, AnAnimationDescriptionIsHeldToTheBandedPicturesThatServeIt) {
    const std::string fits = "assets/atlas1.json";
    const std::string beyond = "assets/atlas2.json";
    const std::string list = "assets/levels/leveldescriptor.json";
    const auto read = [&](const std::string& key) {
        return std::string(base::asText(base::readFile(package.path() / key).value()));
    };
    // The package's pictures of the second atlas are 2816 pixels wide at full size.
    std::string moved = read(beyond);
    // Finds the first x position in the description and replaces its number, up to the next comma,
    // with 3000. That lies beyond the picture's 2816 pixels, while the JSON stays well formed.
    const std::size_t frame = moved.find(R"("x":)");
    moved.replace(frame, moved.find(',', frame) - frame, R"("x":3000)");
    const support::TemporaryDirectory scratch;
    server.put("assets.zip",
               zipOf({{fits, read(fits)}, {beyond, moved}, {list, read(list)}}, scratch.path() / "made.zip"));

    game.start();
    EXPECT_TRUE(fs::exists(stored(fits)));
    EXPECT_TRUE(fs::exists(stored(list)));
    EXPECT_FALSE(fs::exists(stored(beyond)));
    // Left out before it was installed, rather than set aside once the game found it wanting.
    EXPECT_FALSE(fs::exists(stored(data::AssetManager::SET_ASIDE_FOLDER)));
    expectTheSaveKept();
}

// The stored descriptor keeps the game from downloading, so the preview in storage is the one it
// reads. The file begins with the two bytes that open a JPEG, but no size follows.
TEST_F(ArchiveTest, AStoredPreviewThatFailsIsSetAside) {
    const std::string key = "assets/levels/level001/preview2.jpg";
    base::writeFileAtomically(stored("assets/external.json"), base::asBytes(descriptor));
    base::writeFileAtomically(stored(key), base::asBytes("\xFF\xD8 a picture that does not tell its size"));

    game.openMap();
    // The preview may be read some time after the map has opened, so the test waits for the move
    // instead of checking at once.
    EXPECT_TRUE(game.waitFor([&] { return fs::exists(stored("set-aside/" + key)); }));
    EXPECT_FALSE(fs::exists(stored(key)));
}

// Reads from the default package directory and not from a fixture's copy, so the makers in
// `BROKEN_PICTURES` can use it without a fixture.
std::string packaged(const std::string& key) {
    return std::string(base::asText(base::readFile(data::AssetManager::defaultPackageDirectory() / key).value()));
}

std::string firstHalf(const std::string& file) {
    return file.substr(0, file.size() / 2);
}

// Changes 64 bytes from the middle on, bytes 500 to 563 in a file of 1000, and keeps the length
// and the header. The file must have at least 128 bytes, or the loop runs past its end.
std::string flipped(std::string file) {
    for (std::size_t at = file.size() / 2; at < file.size() / 2 + 64; ++at)
        file[at] = static_cast<char>(file[at] ^ 0x5A);
    return file;
}

/// A PNG file whose header claims this size, in a sound header chunk.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    // A PNG file opens with an 8-byte signature and the 4-byte length of the header chunk. The
    // chunk's type follows at 12, the width at 16 and the height at 20.
    constexpr std::size_t SIZE_AT = 16;
    constexpr std::size_t CHUNK_AT = 12;
    // Four bytes of type and 13 of data, which is what the chunk's checksum covers.
    constexpr std::size_t CHUNK_BYTES = 17;
    std::string file(base::asText(platform::Bitmap(1, 1, 0xFF000000).encodePng()));
    const auto putBigEndian = [&](std::size_t at, std::uint32_t value) {
        // The highest byte goes first: 60000 is written as 00 00 EA 60.
        for (int byte = 0; byte < 4; ++byte)
            file[at + byte] = static_cast<char>(value >> (24 - 8 * byte) & 0xFF);
    };
    putBigEndian(SIZE_AT, width);
    putBigEndian(SIZE_AT + 4, height);
    // Must come after both sizes, which it covers. With a wrong checksum the file could be refused
    // for that and not for its size.
    putBigEndian(CHUNK_AT + CHUNK_BYTES, crc32(0, reinterpret_cast<const Bytef*>(file.data() + CHUNK_AT), CHUNK_BYTES));
    return file;
}

std::string withRegionMoved(std::string list) {
    const std::string place = R"(x="4" y="780")";
    // If the list no longer holds this region, `find` gives `npos` and `replace` throws, so a
    // changed atlas shows up as a failing test.
    return list.replace(list.find(place), place.size(), R"(x="4000" y="780")");
}

/// A file of an archive that the game cannot take, made from the package's copy.
struct BrokenFile {
    // Also becomes the test's name, so it must be unique and made of letters and digits.
    std::string kind;
    std::string key;
    // Gets the package's copy and gives the broken one; makers that build a file from nothing
    // ignore what they get.
    std::function<std::string(const std::string& packaged)> make;
    /// The game at the harness's size reads it: the full-size files.
    bool readHere = true;
};

// GoogleTest finds this by its name and prints the kind in its messages.
void PrintTo(const BrokenFile& file, std::ostream* out) {
    *out << file.kind;
}

const std::vector<BrokenFile> BROKEN_PICTURES = {
    {"BrokenIcon", "assets/icon.png", flipped},
    {"BrokenUiPicture", "assets/ui.png", flipped},
    {"TruncatedGamePicture", "assets/game.png", firstHalf},
    {"BrokenAnimationPicture", "assets/atlas1.bands", flipped},
    {"TruncatedAnimationPicture", "assets/atlas2.bands", firstHalf},
    {"TruncatedAchievementsPicture", "assets/achievements.png", firstHalf},
    {"HugePicture", "assets/ui.png", [](const std::string&) { return pngClaiming(60000, 60000); }},
    {"CutRegionList", "assets/ui.xml", firstHalf},
    {"EmptyRegionList", "assets/game.xml", [](const std::string&) { return ""; }},
    {"RegionListWithoutRegions", "assets/ui.xml",
     [](const std::string&) { return R"(<TextureAtlas imagePath="ui.png"></TextureAtlas>)"; }},
    {"BrokenTerrainPicture", "assets/setting-a/setting-a.webp", firstHalf},
    {"CutTerrainList", "assets/setting-a/setting-a.xml", firstHalf},
    {"OnePixelPicture", "assets/game.png",
     [](const std::string&) { return std::string(base::asText(platform::Bitmap(1, 1, 0xFFFF0000).encodePng())); }},
    {"RegionsOutsideThePicture", "assets/game.xml", withRegionMoved},
    {"AnimationPictureOfAnotherSize", "assets/atlas2.bands",
     [](const std::string&) { return packaged("assets/atlas2-sd.bands"); }},
    {"SmallerThanItsResolutionClass", "assets/atlas2-sd.bands",
     [](const std::string&) { return packaged("assets/atlas2-ld.bands"); }, false},
};

/// The second level as it opens, waiting for the player: the terrain, the base, the posts and the HUD.
platform::Bitmap battleScreenshot(support::GameHarness& game) {
    game.launch({.levelnumber = 1});
    // Overlays would cover the battle that the screenshots compare.
    game.dismissOverlays();
    return game.screenshot();
}

/// A battle that the package's files draw, to compare with.
class BrokenPictureTest : public testing::TestWithParam<BrokenFile> {
protected:
    static void SetUpTestSuite() {
        support::GameHarness game;
        // Drawn once for the suite by a game with the harness's own options, before a test brings
        // in a broken file.
        whole = std::make_unique<platform::Bitmap>(battleScreenshot(game));
    }
    // Frees the picture at the end of the suite instead of leaving it to the destruction of
    // statics.
    static void TearDownTestSuite() { whole.reset(); }

    BrokenPictureTest() {
        game.options.packageDirectory = package.path();
        package.write("assets/external.json", descriptor);
    }

    [[nodiscard]] fs::path stored(std::string_view key) const { return game.options.storageDirectory / key; }
    [[nodiscard]] std::string content() const { return GetParam().make(packaged(GetParam().key)); }

    void expectAWholeBattle() {
        // A failed assertion leaves only this function, which skips the screenshot of a game that
        // did not start; the calling test goes on.
        ASSERT_FALSE(game.application().hasFailedToStart());
        // The whole picture must match, so a missing sprite or terrain tile fails the test even if
        // the game reports nothing.
        EXPECT_TRUE(battleScreenshot(game) == *whole);
        EXPECT_THAT(game.missingContent(), testing::IsEmpty());
    }

    static inline std::unique_ptr<platform::Bitmap> whole;
    support::LoopbackServer server;
    const support::PackageCopy package;
    const std::string descriptor = R"({"url": ")" + server.url("/store/assets.zip") + R"("})";
    support::GameHarness game;
};

TEST_P(BrokenPictureTest, IsLeftOutOfADownloadedArchive) {
    // A picture that the game takes, beside it, is installed.
    const std::string goodKey = "assets/game-sd.png";
    const support::TemporaryDirectory scratch;
    server.put("assets.zip",
               zipOf({{GetParam().key, content()}, {goodKey, packaged(goodKey)}}, scratch.path() / "made.zip"));

    game.start();
    // Shows that the archive was unpacked, so the broken file is absent because it was refused.
    EXPECT_TRUE(fs::exists(stored(goodKey)));
    EXPECT_FALSE(fs::exists(stored(GetParam().key)));
    EXPECT_FALSE(fs::exists(stored(data::AssetManager::SET_ASIDE_FOLDER)));
    expectAWholeBattle();
}

TEST_P(BrokenPictureTest, IsSetAsideWhenStored) {
    // As an archive that was installed unchecked left it.
    base::writeFileAtomically(stored("assets/external.json"), base::asBytes(descriptor));
    // With the matching descriptor beside it, this file is read from storage and no archive is
    // fetched.
    base::writeFileAtomically(stored(GetParam().key), base::asBytes(content()));

    game.start();
    expectAWholeBattle();
    // A file for another picture size is not read at the harness's size, so it may stay where it
    // is; for those only the battle is checked.
    if (GetParam().readHere) {
        EXPECT_FALSE(fs::exists(stored(GetParam().key)));
        EXPECT_TRUE(fs::exists(stored(std::string(data::AssetManager::SET_ASIDE_FOLDER) + "/" + GetParam().key)));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BrokenPictureTest, testing::ValuesIn(BROKEN_PICTURES),
                         [](const testing::TestParamInfo<BrokenFile>& info) { return info.param.kind; });

} // namespace
} // namespace app
