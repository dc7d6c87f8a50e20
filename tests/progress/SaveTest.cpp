/*
 * Tests that saved games survive damage, newer formats, a second running game, folders without
 * write access and killed processes. Each test works in its own temporary folder: it writes a
 * store, harms it or its surroundings, opens it again and compares slots and the files left beside
 * it. Next to the store lie its previous copy, .bak, and numbered files for what was set aside as
 * damaged, newer or displaced. Tests that need lost rights, limits or a sudden death run that part
 * in a child process, which answers through its exit status.
 */
#include "progress/Save.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Random.h"
#include "data/tables/Tables.h"
#include "support/headless/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace progress {
namespace {

namespace fs = std::filesystem;
using base::Object;

class SaveTest : public testing::Test {
protected:
    // Each call reads the folder afresh, so what it shows has really reached the disk.
    Save open() { return {folder.path(), format, data::Locale::Russian}; }

    // The temporary Save ends with the statement, and its destructor writes the change.
    void storeStars(int stars) { open().getslotInfo(0).stars = stars; }

    support::TemporaryDirectory folder;
    const fs::path file = folder.path() / "gamesave";
    // Declared before format, which is built from it; members are initialised in this order.
    const data::Tables tables;
    const SlotFormat format{tables, 16};
};

TEST_F(SaveTest, KeepsEveryPartOfASlotAndThePreferences) {
    SlotData slot = format.newSlot();
    slot.maps[3].addWin(2, data::DIFFICULTY_NORMAL);
    slot.difficulty[3] = data::DIFFICULTY_NORMAL;
    slot.stars = 1;
    slot.totalstars = 2;
    slot.achievements.setCounter(AchievementGroup::Heal, 12.5);
    slot.achievements.win(AchievementGroup::Difficulty, 3);
    slot.skillTree.setSkill(*tables.findSkill("RANGE", 2), 1);
    slot.newgame = false;
    slot.spawnedunits = {"Rebel"};
    slot.playdifficulty = 2;
    slot.challenges["Viper"] = 95;
    slot.screens["gameselector"] = 1;
    {
        Save save = open();
        EXPECT_EQ(save.preferences().locale, data::Locale::Russian);
        save.setslotInfo(1, slot);
        save.setslotInfo(2, slot);
        // Slot 2 has just been filled, so finding it new after the next opening proves that the
        // reset was saved.
        save.reset(2);
        save.preferences() = {.locale = data::Locale::English, .sfx = false};
        // Slots run from 0 to 2.
        EXPECT_THROW(save.reset(3), base::Error);
    }

    Save save = open();
    EXPECT_TRUE(save.getslotInfo(1) == slot);
    EXPECT_TRUE(save.getslotInfo(2) == format.newSlot());
    EXPECT_EQ(save.preferences().locale, data::Locale::English);
    EXPECT_FALSE(save.preferences().sfx);
    EXPECT_TRUE(save.preferences().music);
}

TEST_F(SaveTest, DefaultsOnlyWhatIsMissingOrWrong) {
    // Each entry is judged alone. The code 9999 is limited to 3333, the text for stars falls back
    // to the default, 77 becomes 2, and unknown names are dropped. The maps missing from the short
    // list stay new.
    const Object slot{{{"maps", base::UintVector{233, 9999}},
                       {"stars", "many"},
                       {"totalstars", 6},
                       {"playdifficulty", 77},
                       {"achievements", Object{{{"kill_5", 1}, {"retired", 1}}}},
                       {"challenges", Object{{{"Magnet", 600}}}},
                       {"retired", 1}}};
    // Here slot1 is missing, slot2 is no object and the locale is unknown, so the locale given to
    // open() applies.
    base::writeFileAtomically(file, LocalStore::pack(Object{{{"slot0", slot}, {"slot2", 5}, {"locale", "XX"}}}));

    SlotData expected = format.newSlot();
    expected.maps[0] = MapRecord::fromCode(233);
    expected.maps[1] = MapRecord::fromCode(3333);
    expected.totalstars = 6;
    expected.playdifficulty = 2;
    expected.achievements.win(AchievementGroup::Kill, 1);
    expected.challenges["Magnet"] = 600;
    Save save = open();
    EXPECT_TRUE(save.getslotInfo(0) == expected) << "a store without slot1 keeps its other slots";
    EXPECT_TRUE(save.getslotInfo(2) == format.newSlot());
    EXPECT_EQ(save.preferences().locale, data::Locale::Russian);
}

TEST_F(SaveTest, SetsADamagedFileAsideAndUsesThePreviousCopy) {
    // An empty file, one cut in half and one with a single flipped bit. The last keeps its length,
    // so a check of the size alone would miss it.
    const std::function<void(base::Bytes&)> damages[] = {
        [](base::Bytes& bytes) { bytes.clear(); },
        [](base::Bytes& bytes) { bytes.resize(bytes.size() / 2); },
        [](base::Bytes& bytes) { bytes[bytes.size() / 2] ^= 1U; },
    };
    int number = 0;
    for (const auto& damage : damages) {
        // Two saves are needed: the second turns the store with 7 into the previous copy, which is
        // what remains once the 8 is damaged.
        storeStars(7);
        storeStars(8);
        base::Bytes bytes = *base::readFile(file);
        damage(bytes);
        base::writeFileAtomically(file, bytes);

        EXPECT_EQ(open().getslotInfo(0).stars, 7);
        // The second opening must find a repaired store. If it set another file aside, the numbers
        // expected in the next round would no longer fit.
        EXPECT_EQ(open().getslotInfo(0).stars, 7);
        EXPECT_EQ(base::readFile(fmt::format("{}.damaged-{}", file.string(), ++number)), bytes);
    }
}

TEST_F(SaveTest, KeepsAStoreOfALaterVersionBeforeItIsPruned) {
    // Each form but "this version" carries unknown entries, which a save by this version would
    // drop, and one more sign of being newer: a higher version of store or slot, or 20 levels
    // instead of 16.
    const auto laterStore = [this](std::string_view form) {
        Object slot = format.write(format.newSlot()).as<Object>();
        slot.set("stars", 5);
        if (form != "this version")
            slot.set("garage", Object{{{"tanks", 3}}});
        if (form == "slot format")
            slot.set("ver", 2);
        if (form == "more levels")
            slot.set("maps", base::UintVector(20, 1111));
        Object store{{{"slot0", slot}, {"slot1", slot}, {"slot2", slot}, {"locale", "EN"}, {"ver", 1}}};
        if (form == "store format")
            store.set("ver", 2);
        if (form != "this version")
            store.set("weather", "rain");
        return LocalStore::pack(store);
    };
    // The first save moves the original to .bak and the second pushes it out of there too, so only
    // a separate copy can still hold it.
    const auto saveTwice = [this] {
        Save save = open();
        save.getslotInfo(0).stars = 6;
        save.applyAndWait();
        save.getslotInfo(0).stars = 7;
        save.applyAndWait();
    };
    int number = 0;
    // The form of this version comes last, when three copies exist, so a needless one would be
    // newer-4.
    for (const std::string_view form : {"store format", "slot format", "more levels", "this version"}) {
        const base::Bytes original = laterStore(form);
        base::writeFileAtomically(file, original);
        saveTwice();
        EXPECT_EQ(open().getslotInfo(0).stars, 7) << form;
        EXPECT_NE(base::readFile(file.string() + ".bak"), original) << form;
        const std::string copy = fmt::format("{}.newer-{}", file.string(), number + 1);
        if (form == "this version") {
            EXPECT_FALSE(fs::exists(copy)) << "a store of this version loses nothing";
            continue;
        }
        EXPECT_EQ(base::readFile(copy), original) << form;
        ++number;
        // The store has been rewritten in this version's form by now, so saving again must not
        // make another copy.
        saveTwice();
        EXPECT_FALSE(fs::exists(fmt::format("{}.newer-{}", file.string(), number + 1))) << form;
    }
    // Later copies took new numbers and left the first as it was.
    EXPECT_EQ(base::readFile(file.string() + ".newer-1"), laterStore("store format"));
}

TEST_F(SaveTest, NeverOverwritesWhatASecondGameHasSaved) {
    storeStars(1);
    const auto saveStars = [this](LocalStore& store, int stars) {
        store.flush(Object{{{"slot0", Object{{{"stars", stars}}}}}});
        // The write may still be under way when flush() returns, so the file is read only after
        // this wait.
        store.waitForFlush();
        return base::readFile(file);
    };
    // Both are opened before either writes, so the second has not seen what the first saves.
    LocalStore first(file);
    LocalStore second(file);
    const auto firstGame = saveStars(first, 7);
    saveStars(second, 8);
    // The second save replaces the store's own earlier one, so nothing more is set aside.
    saveStars(second, 9);

    EXPECT_EQ(open().getslotInfo(0).stars, 9);
    EXPECT_EQ(base::readFile(file.string() + ".displaced-1"), firstGame);
    EXPECT_FALSE(fs::exists(file.string() + ".displaced-2"));
}

TEST_F(SaveTest, RemovesTheTemporaryFilesOfAKilledRunAndNothingElse) {
    storeStars(7);
    // A leftover is the store's name, perhaps with .bak or .newer and a number, followed by .tmp-
    // and six characters. A similar name, such as gamesaves, or a finished copy must stay.
    const struct {
        std::string_view name;
        bool leftover;
    } files[] = {
        {"gamesave.tmp-a1B2c3", true},         {"gamesave.bak.tmp-a1B2c3", true},
        {"gamesave.newer-1.tmp-a1B2c3", true}, {"gamesave.newer-12.tmp-Zz09yY", true},
        {"gamesave.newer-1", false},           {"gamesave.damaged-1", false},
        {"gamesaves.tmp-a1B2c3", false},       {"usage.jsonl.tmp-a1B2c3", false},
    };
    for (const auto& [name, leftover] : files)
        base::writeFileAtomically(folder.path() / name, base::asBytes("partly written"));

    // Opening is what removes the leftovers.
    EXPECT_EQ(open().getslotInfo(0).stars, 7);
    for (const auto& [name, leftover] : files)
        EXPECT_EQ(fs::exists(folder.path() / name), !leftover) << name;
}

/// Runs the function in a child process, and gives its id.
pid_t inChild(const std::function<void()>& run) {
    const pid_t child = fork();
    if (child == 0) {
        run();
        // Unlike exit(), this runs no destructors or exit handlers, so the child does not tear
        // down its copy of the fixture, whose folder the parent still uses.
        _exit(0);
    }
    return child;
}

TEST_F(SaveTest, AReadOnlyStoreIsReadAndLeftAlone) {
    constexpr uid_t NOBODY = 65534;
    storeStars(7);
    fs::permissions(file, fs::perms(0444));
    // The folder is locked as well as the file, because replacing a file by renaming needs the
    // right to write to its folder.
    fs::permissions(folder.path(), fs::perms(0555));
    // Giving up root cannot be undone, so it happens in a child, and the parent can still restore
    // the permissions.
    const pid_t child = inChild([&] {
        // Permissions do not bind root.
        if ((geteuid() == 0 && setuid(NOBODY) != 0) || open().getslotInfo(0).stars != 7)
            _exit(1);
        storeStars(8);
    });
    // Starts as a failure, so that a waitpid that fails does not pass for success.
    int status = -1;
    waitpid(child, &status, 0);
    fs::permissions(folder.path(), fs::perms::owner_all);

    EXPECT_EQ(status, 0);
    EXPECT_EQ(open().getslotInfo(0).stars, 7);
}

TEST_F(SaveTest, ReportsAFolderThatTakesNoWrites) {
    constexpr uid_t NOBODY = 65534;
    const fs::path blocker = folder.path() / "blocker";
    base::writeFileAtomically(blocker, base::asBytes("a file"));
    // No folder can be made below a plain file, whoever asks, so the second case needs no change
    // of permissions or user.
    const struct {
        const char* name;
        fs::path store;
        bool readOnly;
    } cases[] = {{"a read-only folder", file, true}, {"a folder below a file", blocker / "saves/gamesave", false}};
    for (const auto& [name, store, readOnly] : cases) {
        if (readOnly)
            fs::permissions(folder.path(), fs::perms(0555));
        const pid_t child = inChild([&] {
            // Permissions do not bind root.
            if (readOnly && geteuid() == 0 && setuid(NOBODY) != 0)
                _exit(2);
            LocalStore opened(store);
            opened.flush(Object{{{"stars", 1}}});
            opened.waitForFlush();
            // Asked only after the wait, when the attempt to write is over. The status is 0 if the
            // failure is reported, 1 if not and 2 if root could not be given up.
            _exit(opened.failing() ? 0 : 1);
        });
        int status = -1;
        waitpid(child, &status, 0);
        fs::permissions(folder.path(), fs::perms::owner_all);
        EXPECT_EQ(status, 0) << name;
    }
}

TEST_F(SaveTest, KeepsWhatCouldNotBeWrittenUntilItCan) {
    const fs::path blocker = folder.path() / "blocker";
    const fs::path store = blocker / "saves/gamesave";
    // In the first pass a later change writes the store. In the second nothing more is flushed, so
    // the destructor has to write what was kept back.
    for (const bool changedAgain : {true, false}) {
        base::writeFileAtomically(blocker, base::asBytes("a file"));
        {
            LocalStore opened(store);
            opened.flush(Object{{{"stars", 1}}});
            opened.waitForFlush();
            EXPECT_TRUE(opened.failing());
            // With the file gone, the folders of the path can be made.
            fs::remove(blocker);
            if (changedAgain) {
                opened.flush(Object{{{"stars", 2}}});
                opened.waitForFlush();
                EXPECT_FALSE(opened.failing());
            }
        }
        // Read after the block, once the store has been closed.
        EXPECT_EQ(LocalStore::unpack(base::readFile(store).value())["stars"].number(), changedAgain ? 2 : 1);
        // The blocker is a folder with a store in it by now, and the next pass needs its name for
        // a file.
        fs::remove_all(blocker);
    }
}

TEST_F(SaveTest, ALostStoreIsToldUntilThePlayerKnowsAndThenNeverAgain) {
    const base::ByteView garbage = base::asBytes("ROADHOLD and nothing else");
    base::writeFileAtomically(file, garbage);
    // The copy is ruined too, so there is nothing to fall back on.
    base::writeFileAtomically(file.string() + ".bak", garbage);
    {
        Save save = open();
        EXPECT_TRUE(save.openedUnreadable());
        save.getslotInfo(0).stars = 5;
        // Saves a good store without toldUnreadable(), so the next opening reads well and must
        // still report the loss.
        save.apply();
    }
    {
        Save save = open();
        EXPECT_TRUE(save.openedUnreadable()) << "until the player has been told";
        save.toldUnreadable();
    }
    base::Bytes store = *base::readFile(file);
    store.resize(store.size() / 2);
    base::writeFileAtomically(file, store);

    Save save = open();
    EXPECT_EQ(save.getslotInfo(0).stars, 5) << "from the copy";
    EXPECT_FALSE(save.openedUnreadable()) << "a damaged store with a good copy tells nothing";
}

TEST_F(SaveTest, ALossOutlivesARunInWhichNothingCouldBeWritten) {
    // A run that ends between setting the damaged files aside and writing the new store: here, one that may write
    // nothing but empty files.
    const base::ByteView garbage = base::asBytes("ROADHOLD and nothing else");
    base::writeFileAtomically(file, garbage);
    base::writeFileAtomically(file.string() + ".bak", garbage);
    const pid_t child = inChild([&] {
        const rlimit nothing{0, 0};
        // Writing beyond the limit raises this signal, which would end the process. Ignored, it
        // lets the write fail with an error. Renaming and creating empty files still work under a
        // limit of 0.
        std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &nothing) != 0 || !open().openedUnreadable())
            _exit(1);
    });
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    ASSERT_FALSE(fs::exists(file)) << "the store could not be written";
    // The damaged store was moved aside with its content unchanged.
    EXPECT_EQ(base::readFile(file.string() + ".damaged-1"), base::Bytes(garbage.begin(), garbage.end()));

    EXPECT_TRUE(open().openedUnreadable()) << "the run that writes the new store";
    {
        Save save = open();
        EXPECT_TRUE(save.openedUnreadable()) << "the run after it, which tells";
        save.toldUnreadable();
    }
    EXPECT_FALSE(open().openedUnreadable());
    // An exact count, so no temporary file or other trace of the failed run may remain.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 4) << "the store, its copy and two damaged";
}

TEST_F(SaveTest, AProcessKilledWhileSavingLeavesTheOldStoreOrTheNew) {
    // Makes sure that a store exists, even if the first child is killed before it has saved.
    storeStars(0);
    base::Random random(1);
    int saved = 0;
    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = inChild([&] {
            Save save = open();
            // Closing its end tells the parent that the store is open and the saving begins.
            close(started[1]);
            for (;;) {
                const int count = save.getslotInfo(0).challenges["saves"] + 1;
                // Both slots get the same number, so a mixture of an old and a new store would
                // show as a difference.
                save.getslotInfo(0).challenges["saves"] = save.getslotInfo(2).challenges["saves"] = count;
                save.applyAndWait();
            }
        });
        // The parent must close its own writing end, or the read below would never see the end of
        // the pipe.
        close(started[1]);
        char none = 0;
        // Nothing is ever sent: 0 means that the last writing end was closed.
        ASSERT_EQ(read(started[0], &none, 1), 0);
        close(started[0]);
        // Waits less than 20 milliseconds, a different time each round, so that the kill meets
        // different moments of a save.
        usleep(static_cast<useconds_t>(random.nextMax(20'000)));
        kill(child, SIGKILL);
        // Once the child is reaped, nothing can change the file while it is read.
        waitpid(child, nullptr, 0);

        const base::Value stored = LocalStore::unpack(base::readFile(file).value());
        const int count = format.read(stored["slot0"]).challenges["saves"];
        ASSERT_EQ(format.read(stored["slot2"]).challenges["saves"], count);
        // Compares with the count of the round before and stores the new one. Equal is fine, as a
        // child may die before its first save.
        ASSERT_GE(count, std::exchange(saved, count));
    }
    EXPECT_GT(saved, 0);
    // Opens once more to clear the temporary file that the last kill may have left.
    open();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2) << "only the store and its previous copy";
}

} // namespace
} // namespace progress
