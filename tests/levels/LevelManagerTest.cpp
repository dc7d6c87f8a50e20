/*
 * Runs the level catalogue against a throwaway asset package on disk. Each test changes files in
 * the package through write(), or in the storage through `assets`, and then calls catalogue(),
 * which reads the descriptors anew; a change therefore shows in the next catalogue, not in one
 * already built. roadStart() goes one step further and sets up a world, which is what makes the
 * second level's path cache appear in the storage. The tests cover lookups, refused descriptors,
 * stored lists that replace the packaged one, and the life of that cache.
 */
#include "levels/LevelManager.h"

#include "SmallLevel.h"
#include "base/Amf3.h"
#include "base/Files.h"
#include "data/AssetManager.h"
#include "data/GlobalVars.h"
#include "data/JsonReader.h"
#include "data/Resources.h"
#include "support/headless/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace levels {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Belongs to the level at index 1, the one that roadStart() sets up; calling roadStart() is how
// the tests get this entry written and read.
constexpr const char* CACHE = "assets/levels/second/paths.datz";

/// A package of two story levels and one survival level, all the small level.
class LevelManagerTest : public testing::Test {
protected:
    // The members are built before this body runs, so write() can already use `package`. Each
    // folder gets the same level text, so levels differ only by descriptor, id and folder.
    LevelManagerTest() {
        write("levels/leveldescriptor.json", R"({"levels": [{"id": "first"}, {"id": "second"}]})");
        write("levels-addon/leveldescriptor.json", R"({"levels": [{"id": "long", "challenge": "Viper"}]})");
        for (const char* folder : {"levels/first", "levels/second", "levels-addon/long"})
            write(std::string(folder) + "/data.json", SMALL_LEVEL);
    }

    // Adds the "assets" folder itself, so `file` comes without it, whereas the keys given to
    // `assets` start with it. It writes straight to the package and leaves the storage alone.
    void write(const std::string& file, std::string_view text) const {
        base::writeFileAtomically(package.path() / "assets" / file, base::asBytes(text));
    }

    // A bad descriptor throws here, before any level is asked for, which is why the tests wrap
    // this call in a lambda.
    [[nodiscard]] LevelManager catalogue() const { return {assets, support::testTables()}; }

    /// Where the second level's first road starts.
    [[nodiscard]] double roadStart() const {
        // A fresh catalogue and a fresh world on each call, so that the path cache in the storage
        // is all that one call can hand to the next. The rounding takes out the small error of
        // baked points: the first road of the small level gives exactly -40.
        world::World world({.tables = support::testTables()});
        catalogue().getLevel(1)->setup(world);
        return std::round(world.basePaths().front()->getPoint(0).x);
    }

    // `assets` takes its paths from both folders, so they have to stay declared above it.
    support::TemporaryDirectory package;
    support::TemporaryDirectory storage;
    data::AssetManager assets{package.path(), storage.path()};
};

TEST_F(LevelManagerTest, AnswersInTheCurrentLocaleAndResolution) {
    data::GlobalVars globals;
    const data::Resources resources;
    const LevelManager levels = catalogue();
    EXPECT_EQ(levels.getMissionName(1), "Small");
    EXPECT_EQ(levels.getMissionDesc(1), data::Resources::getText("DESCLESS"));
    // Two story levels have the indices 0 and 1; an index past the end answers with an empty name
    // instead of throwing.
    EXPECT_EQ(levels.getMissionName(2), "");
    EXPECT_EQ(levels.getPreviewLarge(0, Category::Challenge)->key, "assets/levels-addon/long/preview4.jpg");
    globals.locale = data::Locale::Russian;
    globals.resolution = data::Resolution::Standard;
    EXPECT_EQ(levels.getMissionName(1), data::Resources::getText("NAMELESS"));
    EXPECT_THAT(*levels.getPreview(1), testing::FieldsAre("assets/levels/second/preview.jpg", 0.78125));
    EXPECT_EQ(levels.getPreview(-1), std::nullopt);
    EXPECT_EQ(levels.getNumByID("second"), 1);
    // Without a category the search covers the story levels, and "long" is a survival level.
    EXPECT_EQ(levels.getNumByID("long"), std::nullopt);
    EXPECT_EQ(levels.getMode(0), "Viper");
    // Makes sure that both texts exist; otherwise the comparisons above might hold merely because
    // the two sides share the same answer for a missing text.
    EXPECT_TRUE(resources.hasText("NAMELESS") && resources.hasText("DESCLESS"));
}

TEST_F(LevelManagerTest, RefusesIdsThatLeaveTheFolder) {
    // Parent steps, an absolute path, an empty id and the folder itself: none of them names a
    // level folder of its own.
    for (const std::string id : {"..", "../levels/first", "/etc", "", "."}) {
        write("levels/leveldescriptor.json", R"({"levels": [{"id": ")" + id + R"("}]})");
        EXPECT_THAT([&] { return catalogue(); },
                    ThrowsMessage<data::DataError>(HasSubstr("leveldescriptor.json: levels[0].id")));
    }
}

// A list in the storage is used only if it starts with the packaged levels in their order, names
// no level twice and adds only playable ones. Otherwise the packaged list is read and the stored
// one is moved to the set-aside folder with its text unchanged.
TEST_F(LevelManagerTest, AStoredListThatWouldMoveProgressOrOfferAnUnplayableLevelGivesWayToThePackages) {
    const std::string key = "assets/levels/leveldescriptor.json";
    // "third" exists in the storage alone but is a complete level, so lists that name it are
    // refused for their order or for a repeated id, not for the level.
    assets.copyTo("assets/levels/third/data.json", base::asBytes(SMALL_LEVEL));
    // Its names read, but it has no roads, and the package has no copy of it to play instead.
    assets.copyTo("assets/levels/fourth/data.json", base::asBytes(R"({"texts": {"EN": {"name": "Fourth"}}})"));
    const auto listOf = [](const std::vector<std::string>& ids) {
        std::string entries;
        for (const std::string& id : ids)
            entries += (entries.empty() ? "" : ", ") + fmt::format(R"({{"id": "{}"}})", id);
        // For the ids first and third this gives {"levels": [{"id": "first"}, {"id": "third"}]},
        // the shape of the packaged descriptor.
        return R"({"levels": [)" + entries + "]}";
    };
    const std::vector<std::string> packaged = {"first", "second"};
    const std::vector<std::pair<std::vector<std::string>, bool>> lists = {
        {{"second", "first"}, false},
        // Only the last place differs: the level there would take over the progress of the one it replaces.
        {{"first", "third"}, false},
        {{"third", "first", "second"}, false},
        {{"first", "second", "first", "second"}, false},
        {{"first", "second", "third", "third"}, false},
        {{"first"}, false},
        {{"first", "second", "fourth"}, false},
        // A level after the package's moves nothing.
        {{"first", "second", "third"}, true},
    };
    for (const auto& [ids, kept] : lists) {
        const std::string list = listOf(ids);
        SCOPED_TRACE(list);
        // Stored anew in each round, because a refused list has been moved away by the round
        // before.
        assets.copyTo(key, base::asBytes(list));
        const LevelManager levels = catalogue();
        std::vector<std::string> read;
        for (const LevelManager::Entry& entry : levels.getLevelPool(Category::Levels))
            read.push_back(entry.id);
        EXPECT_EQ(read, kept ? ids : packaged);
        const auto aside = base::readFile(storage.path() / data::AssetManager::SET_ASIDE_FOLDER / key);
        EXPECT_EQ(aside ? std::string(base::asText(*aside)) : "", kept ? "" : list);
        // Without this, a list set aside in an earlier round would still be found in the last one,
        // where nothing may be set aside.
        std::filesystem::remove_all(storage.path() / data::AssetManager::SET_ASIDE_FOLDER);
    }
}

TEST_F(LevelManagerTest, ASurvivalLevelThatCannotBeBuiltSaysSo) {
    // The small level lacks the spawn paths that this mode needs. That shows when the level is
    // built, so the catalogue itself still loads; an unknown mode, as below, already stops the
    // catalogue.
    EXPECT_THAT([&] { return catalogue().getLevel(0, Category::Challenge); },
                ThrowsMessage<data::DataError>(HasSubstr("long/data.json: spawnpaths")));
    write("levels-addon/leveldescriptor.json", R"({"levels": [{"id": "long", "challenge": "Cobra"}]})");
    EXPECT_THAT([&] { return catalogue(); }, ThrowsMessage<data::DataError>(HasSubstr("levels[0].challenge")));
}

TEST_F(LevelManagerTest, ThePathCacheHoldsThreeValuesAndIsReused) {
    EXPECT_EQ(roadStart(), -40);
    const base::Bytes content = *assets.getAsset(CACHE, true);
    // One reader moves through the whole content, so the three reads below must keep their order,
    // and nothing may remain after the third.
    base::ByteReader reader(content);
    const base::Value road = base::amf3::read(reader).as<base::Array>().front();
    EXPECT_EQ(road.as<base::Object>().className, "PathBaked");
    EXPECT_EQ(std::pair(road["left"].number(), road["right"].number()), std::pair(3.0, -2.0));
    EXPECT_EQ(base::amf3::read(reader)["C"]["rawData"].as<base::Bytes>().size(), 301U * 28);
    EXPECT_EQ(base::amf3::read(reader)["C"].number(), 1);
    EXPECT_EQ(reader.remaining(), 0U);

    // A default time point is the epoch of the file clock, a time that a fresh write would not
    // leave behind. If the second roadStart() wrote the cache again, the comparison below would
    // fail.
    const std::filesystem::file_time_type longAgo;
    last_write_time(assets.storagePath(CACHE), longAgo);
    EXPECT_EQ(roadStart(), -40);
    EXPECT_EQ(last_write_time(assets.storagePath(CACHE)), longAgo);
}

TEST_F(LevelManagerTest, ADamagedOrStalePathCacheIsRebuilt) {
    EXPECT_EQ(roadStart(), -40);
    const base::Bytes good = *assets.getAsset(CACHE, true);
    base::Bytes oneBitOff = good;
    // One flipped bit in the middle leaves the size as it was. The damaged bytes are stored in
    // both forms, since the damage has to be noticed in either, and the rebuilt cache must equal
    // the first one byte for byte.
    oneBitOff[good.size() / 2] ^= 1U;
    for (const bool compressed : {true, false}) {
        assets.cache(CACHE, oneBitOff, compressed);
        EXPECT_EQ(roadStart(), -40);
        EXPECT_EQ(assets.getAsset(CACHE, true), good);
    }
    std::string moved(SMALL_LEVEL);
    // "-45" is as long as "-40", so the level file keeps its size and only its content tells that
    // the cache is out of date. The first match is the start of the first road.
    write("levels/second/data.json", moved.replace(moved.find("-40"), 3, "-45"));
    EXPECT_EQ(roadStart(), -45);
}

TEST_F(LevelManagerTest, PlaysOnWhenThePathCacheCannotBeWritten) {
    // With a plain file where the folder should be, nothing below "assets" can be stored, so the
    // roads have to come from the level file alone.
    base::writeFileAtomically(storage.path() / "assets", base::asBytes("a file in the folder's place"));
    EXPECT_EQ(roadStart(), -40);
}

} // namespace
} // namespace levels
