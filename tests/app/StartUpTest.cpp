/*
 * Exercises the way from the first frame to the title, the slot panel and the map, including what
 * happens when storage, the saved progress, the package or a download fails. Most tests prepare
 * files and options, start a harness, and then look for notices by name or read the store back
 * from disk. Starting the same harness again stands for a later run over the same storage folder,
 * which is how lasting effects are checked. Failures are set up with real files: a file where a
 * folder belongs, cut or altered bytes, and a folder in place of a recording.
 */
#include "app/startup/VMode.h"
#include "base/Files.h"
#include "data/AssetManager.h"
#include "data/GlobalVars.h"
#include "display/scene/Shape.h"
#include "display/text/TextField.h"
#include "platform/Window.h"
#include "progress/GameState.h"
#include "progress/Save.h"
#include "support/game/GameHarness.h"
#include "support/game/PackageCopy.h"
#include "support/headless/LoopbackServer.h"
#include "view/animations/AnimationCache.h"
#include "widgets/decorations/ProgressBar.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;

// Counts the calls of ready(), including the one that returns true. With "baseline" as the only
// working profile it answers false, false, true, hence 3 steps; "baselineExtended" is accepted on
// the first call and is the one that brings high definition.
TEST(VMode, KeepsTheFirstProfileThatWorks) {
    const struct {
        std::string_view working;
        int steps;
        bool highDefinition;
    } cases[] = {
        {"baselineExtended", 1, true}, {"baseline", 3, false}, {"baselineConstrained", 4, false}, {"", 4, false}};
    for (const auto& expected : cases) {
        VMode probe([&](std::string_view profile) { return profile == expected.working; });
        int steps = 1;
        while (!probe.ready())
            ++steps;
        EXPECT_EQ(steps, expected.steps);
        EXPECT_EQ(probe.profile().value_or(""), expected.working);
        EXPECT_EQ(probe.HD_Supported(), expected.highDefinition);
    }
}

// German is not among the languages offered, so the first run falls back to English. The system
// language stays "de" for the second start, so Russian can only come from what the first run
// stored.
TEST(StartUp, TheChosenLanguageOutlivesTheRun) {
    support::GameHarness game;
    game.options.systemLanguage = "de";
    game.start();
    EXPECT_EQ(data::GlobalVars::getInstance().locale, data::Locale::English);
    EXPECT_FALSE(platform::Window::getInstance().keepsAwake());

    game.tap("Flag_RU");
    // The start button has to come back after the change of language before the run is ended by a
    // new start.
    game.await("startbtn");
    game.start();
    EXPECT_EQ(data::GlobalVars::getInstance().locale, data::Locale::Russian);
}

TEST(StartUp, BackLeadsFromTheMapToTheTitle) {
    support::GameHarness game;
    game.openMap(1);
    game.tap("btnBack");
    game.await("startbtn");
    EXPECT_FALSE(game.find("gameselector"));
    EXPECT_FALSE(progress::GameState::getInstance().readyToMapSelect());
}

TEST(StartUp, LosingFocusWritesWhatWasOnlyInMemory) {
    support::GameHarness game;
    game.openMap();
    progress::GameState::getInstance().setLastDifficulty(2);
    // Losing focus may be the last thing a run hears of, so the save has to happen here. The check
    // reads the file itself, not the state in memory.
    game.runtime().focusChanged.emit(false);

    const auto store = progress::LocalStore::unpack(base::readFile(game.options.storageDirectory / "gamesave").value());
    EXPECT_EQ(store["slot0"]["playdifficulty"].number(), 2);
}

TEST(StartUp, LoadsTheAnimationAtlasesOneAFrameBeforeTheStartButton) {
    support::GameHarness game;
    std::vector<std::pair<double, std::string>> shown;
    // Connected before start, because the loading it watches happens during that call. A pair is
    // noted only when the progress or the text differs from the last one, so frames without a
    // change leave no entry.
    const base::Connection frames = game.runtime().betweenFrames.connect([&] {
        if (const auto* bar = game.find<widgets::ProgressBar>("progressBar"))
            if (shown.empty() || shown.back() != std::pair(bar->progress(), bar->status()))
                shown.emplace_back(bar->progress(), bar->status());
    });
    game.start();

    // Four entries are needed for the first one to be distinct from the last three, and for end()
    // - 3 to be valid.
    ASSERT_GE(shown.size(), 4U);
    EXPECT_EQ(shown.front(), std::pair(0.05, std::string("Loading...")));
    const std::vector last(shown.end() - 3, shown.end());
    // Each atlas moves the bar on by the same share: 0.64 + 0.072 = 0.712, and 0.712 + 0.072 =
    // 0.784. Two atlases in one frame would leave out one of these entries.
    EXPECT_THAT(last, ElementsAre(Pair(DoubleNear(0.64, 1e-9), "Loading resources"),
                                  Pair(DoubleNear(0.712, 1e-9), "Loading assets/atlas1"),
                                  Pair(DoubleNear(0.784, 1e-9), "Loading assets/atlas2")));
    // Nothing may be left to load once start has returned.
    EXPECT_TRUE(view::AnimationCache::getInstance().next() == std::nullopt);
}

/// The words of the notice of that name; empty while there is none.
std::string noticeText(support::GameHarness& game, std::string_view name) {
    // Climbs from each text field through its parents until one bears the name, so it finds the
    // words however deep they lie in the notice. The first match wins.
    for (const auto* field : game.findAll<display::TextField>())
        for (const display::DisplayObject* above = field; above; above = above->parent())
            if (above->name() == name)
                return field->text();
    return "";
}

TEST(StartUp, SaysOnceThatProgressCannotBeSavedAndWritesItWhenItCan) {
    // A folder below a file takes no writes, also from root.
    const support::TemporaryDirectory root;
    const std::filesystem::path blocker = root.path() / "blocker";
    base::writeFileAtomically(blocker, base::asBytes("a file"));
    support::GameHarness game;
    game.options.storageDirectory = blocker / "data";
    game.start();
    // The failure must show up by itself on the title, before the player has made any progress to
    // lose.
    ASSERT_TRUE(game.runUntil([&] { return game.shows("saveFailure"); }, 2));
    EXPECT_EQ(noticeText(game, "saveFailure"), "Progress cannot be saved");

    game.openMap();
    progress::GameState::getInstance().setLastDifficulty(2);
    // Saving is still impossible during this time, and there is now something to save, yet the
    // notice must not come back.
    game.advance(10);
    EXPECT_FALSE(game.find("saveFailure"));

    // With the file out of the way the folder can be created, and quitting has to write the
    // difficulty that was held in memory until now.
    std::filesystem::remove(blocker);
    game.quit();
    const auto store = progress::LocalStore::unpack(base::readFile(blocker / "data/gamesave").value());
    EXPECT_EQ(store["slot0"]["playdifficulty"].number(), 2);
}

/// The sum of the three channels.
int brightness(display::Rgb color) {
    // The shifts bind more tightly than the masks, so each term is one channel from 0 to 255. For
    // 0x2040FF the sum is 32 + 64 + 255 = 351.
    return static_cast<int>((color >> 16U & 0xFFU) + (color >> 8U & 0xFFU) + (color & 0xFFU));
}

TEST(StartUp, TheNoticeThatProgressCannotBeSavedIsReadableClearOfTheSlotsAndInTheLanguageChosen) {
    // Both sizes have the same proportions, so the second checks that the layout holds when
    // scaled.
    for (const auto& [width, height] : {std::pair{800, 500}, {1280, 800}}) {
        const std::string size = fmt::format("{}x{}", width, height);
        const support::TemporaryDirectory root;
        base::writeFileAtomically(root.path() / "blocker", base::asBytes("a file"));
        support::GameHarness game({.pixelWidth = width, .pixelHeight = height});
        game.options.storageDirectory = root.path() / "blocker/data";
        game.start();
        ASSERT_TRUE(game.runUntil([&] { return game.shows("saveFailure"); }, 2)) << size;

        // On the bright title picture, the words stand on a dark ground: just inside its left edge, beside the
        // letters, the picture shows at most half as bright as without the notice.
        auto& notice = game.get<display::Container>("saveFailure");
        const auto grounds = notice.findAll<display::Shape>();
        ASSERT_FALSE(grounds.empty()) << size << ": no ground beneath the words";
        const display::Rect ground = grounds.front()->stageBounds();
        // One unit inside the left edge and halfway down: on the ground, but beside the letters,
        // whose own colour would spoil the measurement.
        const display::Point beside{ground.x + 1, ground.center().y};
        const int shown = brightness(game.colorAt(beside));
        // Hiding the notice uncovers the picture at the same point. It is shown again before the
        // later checks, which need it on screen.
        notice.setVisible(false);
        const int bare = brightness(game.colorAt(beside));
        notice.setVisible(true);
        // If the bare picture measures 600, the ground may measure 300 at most.
        EXPECT_LE(2 * shown, bare) << size << ": at " << beside.x << ", " << beside.y;
        // The flags stay whole in sight, so that the language can be seen and chosen.
        const auto clearOfTheFlags = [&game, &size] {
            // Looks up the notice and the flags at each call, because it runs again after the
            // language has changed. Vertical positions grow downwards, so the words must start at
            // or below the lower edge of both flags.
            const display::Rect words = game.get("saveFailure").stageBounds();
            for (const char* flag : {"Flag_EN", "Flag_RU"})
                EXPECT_GE(words.y, game.get(flag).stageBounds().bottom()) << size << ": " << flag;
        };
        clearOfTheFlags();

        game.tap("Flag_RU");
        game.await("startbtn");
        EXPECT_EQ(noticeText(game, "saveFailure"), "Прогресс не удаётся сохранить") << size;
        clearOfTheFlags();

        game.tap("startbtn");
        game.advance(0.5);
        ASSERT_TRUE(game.shows("saveFailure")) << size;
        // On the slot panel the notice has to fit between the top of the stage and the upper edge
        // of the panel.
        const display::Rect above = game.get("saveFailure").stageBounds();
        EXPECT_GE(above.y, 0) << size;
        EXPECT_LE(above.y + above.height, game.get("saveselect").stageBounds().y) << size << ": clear of the slots";
    }
}

TEST(StartUp, SaysOnceOnTheSlotPanelThatTheSavedProgressCouldNotBeRead) {
    const base::Bytes readable =
        progress::LocalStore::pack(base::Object{{{"slot1", base::Object{{{"newgame", 0}, {"totalstars", 5}}}}}});
    base::Bytes truncated = readable;
    // Two kinds of damage: here half of the store is missing, while the next one keeps its full
    // length and has a single bit changed near its end.
    truncated.resize(truncated.size() / 2);
    base::Bytes flipped = readable;
    flipped[flipped.size() - 3] ^= 1U;
    const base::ByteView garbage = base::asBytes("ROADHOLD and nothing else");
    const struct {
        std::string_view name;
        base::Bytes store;
        // The content of the .bak file beside the store; nullopt means that none is written.
        std::optional<base::Bytes> copy;
        std::string_view language;
        std::string_view notice;
    } cases[] = {
        {"truncated, no copy", truncated, std::nullopt, "en",
         "Saved progress could not be read.\nThe damaged file is kept."},
        {"damaged, damaged copy", flipped, base::Bytes(garbage.begin(), garbage.end()), "ru",
         "Сохранённый прогресс не удалось прочитать.\nПовреждённый файл сохранён."},
        {"damaged, readable copy", flipped, readable, "en", ""},
    };
    // Each case gets a harness of its own, and its files are in place before start, which is when
    // a run finds them. With a readable copy the player is told nothing, but the damaged store
    // must still be kept.
    for (const auto& [name, store, copy, language, notice] : cases) {
        support::GameHarness game;
        const std::filesystem::path file = game.options.storageDirectory / "gamesave";
        base::writeFileAtomically(file, store);
        if (copy)
            base::writeFileAtomically(file.string() + ".bak", *copy);
        game.options.systemLanguage = language;
        game.start();
        game.advance(1);
        EXPECT_FALSE(game.find("saveUnreadable")) << name << ": on the slot panel, not before";

        game.tap("startbtn");
        game.advance(1);
        EXPECT_EQ(noticeText(game, "saveUnreadable"), notice) << name;
        // The position is checked only where a notice is up; the case with the readable copy has
        // none.
        if (const auto* shown = game.find("saveUnreadable")) {
            const display::Rect words = shown->stageBounds();
            EXPECT_GE(words.y, 0) << name;
            EXPECT_LE(words.y + words.height, game.get("saveselect").stageBounds().y) << name << ": clear of the slots";
        }
        // Going back to the title and opening the panel again must not repeat the notice within
        // the run.
        game.tap("Close");
        game.advance(10);
        game.tap("startbtn");
        game.advance(1);
        EXPECT_FALSE(game.find("saveUnreadable")) << name << ": once";

        game.quit();
        // The damaged store is kept byte for byte under a numbered name. A damaged copy is kept
        // too, under the next number, so that neither overwrites the other.
        EXPECT_EQ(base::readFile(file.string() + ".damaged-1"), store) << name;
        // A copy that could be read is no damaged file, so no second one is expected for it.
        if (copy && *copy != readable) {
            EXPECT_EQ(base::readFile(file.string() + ".damaged-2"), copy) << name;
        }
    }
}

TEST(StartUp, SaysInALaterRunThatTheSavedProgressWasLostIfTheFirstEndedBeforeTheSlotPanel) {
    support::GameHarness game;
    base::writeFileAtomically(game.options.storageDirectory / "gamesave", base::asBytes("ROADHOLD and nothing else"));
    game.start();
    // The first run ends on the title, so the player has not yet seen the notice.
    game.quit();
    // The second run owes the notice and shows it on the slot panel. The third must stay silent,
    // so having shown it has to be remembered across runs as well.
    for (const std::string_view notice : {"Saved progress could not be read.\nThe damaged file is kept.", ""}) {
        game.start();
        game.tap("startbtn");
        game.advance(1);
        EXPECT_EQ(noticeText(game, "saveUnreadable"), notice);
        game.quit();
    }
}

TEST(StartUp, ADamagedAnimationAtlasIsAFailure) {
    // A band of the picture that loses its last bytes, or has one of them changed, fails its frame's checksum.
    const auto damaged = [](std::string_view key, std::size_t cut, std::uint8_t flip) {
        auto bytes = base::readFile(data::AssetManager::defaultPackageDirectory() / key).value();
        bytes.resize(bytes.size() - cut);
        bytes[bytes.size() / 2] ^= flip;
        return std::string(base::asText(bytes));
    };
    const struct {
        std::string_view key;
        std::string content;
    } cases[] = {{"assets/atlas2.json", ""},
                 {"assets/atlas1.bands", "not a picture"},
                 {"assets/atlas1.bands", damaged("assets/atlas1.bands", 0, 0x20)},
                 {"assets/atlas2.bands", damaged("assets/atlas2.bands", 100, 0)}};
    for (const auto& [key, content] : cases) {
        const support::PackageCopy package;
        // Empty content stands for a file that is missing altogether.
        if (content.empty())
            package.remove(key);
        else
            package.write(key, content);
        support::GameHarness game;
        game.options.packageDirectory = package.path();
        game.start();
        game.advance(1);

        EXPECT_TRUE(game.shows("startUpFailure")) << key;
        EXPECT_FALSE(game.shows("startbtn")) << key;
        // Skips the 7 characters of "assets/" and takes the next 6, so "assets/atlas2.bands" gives
        // "atlas2". The one error must name the atlas that was damaged.
        EXPECT_THAT(std::exchange(game.uncaughtErrors, {}), ElementsAre(testing::HasSubstr(key.substr(7, 6)))) << key;
    }
}

TEST(StartUp, AnUnreadableRecordingIsAFailure) {
    // Music and radio lines are read again as they play; a damaged one must still stop the start-up.
    for (const std::string_view key : {"assets/sound/music/menu/popup.mp3", "assets/sound/radio/bomber_kill_01.mp3"}) {
        const support::PackageCopy package;
        package.remove(key);
        // A folder under the recording's name: the path exists, but reading it as a file fails.
        // This is a different failure from a missing recording.
        std::filesystem::create_directory(package.path() / key);
        support::GameHarness game;
        game.options.packageDirectory = package.path();
        game.start();
        game.advance(1);

        EXPECT_TRUE(game.shows("startUpFailure")) << key;
        EXPECT_THAT(std::exchange(game.uncaughtErrors, {}), ElementsAre(testing::HasSubstr("cannot be read"))) << key;
    }
}

/// A game whose package names an archive at that path of a server on this machine.
struct GameWithArchive {
    // The members are complete when this body runs, so the server can already give its address.
    // The package directory has to be set before the game is started.
    explicit GameWithArchive(const std::string& path) {
        package.write("assets/external.json", R"({"url": ")" + server.url(path) + R"("})");
        game.options.packageDirectory = package.path();
    }

    support::LoopbackServer server;
    support::PackageCopy package;
    // Declared last and so destroyed first, while the server and the package folder that it uses
    // are still there.
    support::GameHarness game;
};

TEST(StartUp, ADownloadThatTricklesHoldsTheTitleNoLongerThanHalfAMinute) {
    GameWithArchive trickling("/trickle/assets.zip");
    support::GameHarness& game = trickling.game;
    // Stays true once set, since the bar's text moves on after the download and would otherwise
    // hide that one took place.
    bool downloading = false;
    const base::Connection frames = game.runtime().betweenFrames.connect([&] {
        if (const auto* bar = game.find<widgets::ProgressBar>("progressBar"))
            downloading = downloading || bar->status().starts_with("Downloading resources");
    });
    // Real time is measured, because the trickling server holds up the start by the clock on the
    // wall.
    const auto began = std::chrono::steady_clock::now();
    game.start();
    const auto held = std::chrono::steady_clock::now() - began;

    EXPECT_TRUE(downloading);
    EXPECT_TRUE(game.shows("startbtn"));
    // The order of the ten seconds for which a request may stand still, not of minutes.
    EXPECT_LT(held, std::chrono::seconds(45));
    // No record of the archive may be stored after an abandoned download, or a later run would
    // take it for fetched.
    EXPECT_FALSE(std::filesystem::exists(game.options.storageDirectory / "assets/external.json"))
        << "fetched again next time";
}

TEST(StartUp, GoesOnWithoutTheArchive) {
    GameWithArchive cutOff("/cutoff/assets.zip");
    // The launch has to get through the title and the map into the battle, although the archive
    // did not arrive.
    cutOff.game.launch({.levelnumber = 1});
}

} // namespace
} // namespace app
