/*
 * Runs the application inside a test, reaching its screens by object names and simulated clicks,
 * and collects what it logs and throws. Two kinds of waiting carry everything: `await` and
 * `dismissOverlays` step frames on the virtual clock, while `waitFor` and `settle` give real time
 * to work on other threads. The menu methods build on each other, from `start` through `openMap`
 * to a battle, and `game` is usable only once a battle exists.
 */
#include "support/game/GameHarness.h"

#include "app/launcher/GameLauncher.h"
#include "base/WorkerPool.h"
#include "data/AssetManager.h"
#include "data/Resources.h"
#include "game/Game.h"
#include "media/Library.h"
#include "media/pictures/TexturesAsset.h"
#include "progress/GameState.h"

#include <gmock/gmock.h>

#include <iostream>
#include <thread>

namespace support {
namespace {

constexpr double SETTLING_SECONDS = 0.5;
constexpr int MAX_OVERLAYS = 20;
constexpr int MAX_PAGES = 8;
constexpr auto REAL_TIME_LIMIT = std::chrono::seconds(120);

std::string_view prefixOf(base::log::Level level) {
    switch (level) {
    case base::log::Level::Error: return "error: ";
    case base::log::Level::Warning: return "warning: ";
    case base::log::Level::Info: break;
    }
    return "";
}

/// The results of the running test so far: failures, and other records.
int partsOfTest() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? test->result()->total_part_count() : 0;
}

// `parts` is the count taken earlier, which is also the index of the first later record: with 2
// before and 5 now, records 2, 3 and 4 are looked at. Records that are not failures are passed
// over.
bool failedSince(int parts) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        return false;
    for (int part = parts; part < test->result()->total_part_count(); ++part)
        if (test->result()->GetTestPartResult(part).failed())
            return true;
    return false;
}

} // namespace

// The log's mutex and list are declared before the capture, so they exist before the first line
// can arrive and outlive the last one. Keep that order in the class.
GameHarness::GameHarness(const HarnessOptions& harnessOptions)
    : DisplayHarness(harnessOptions), _partsBefore(partsOfTest()),
      _log([this](base::log::Level level, std::string_view line) {
          const std::lock_guard lock(_logMutex);
          _logged.push_back(fmt::format("{}{}", prefixOf(level), line));
      }) {
    options = {.packageDirectory = data::AssetManager::defaultPackageDirectory(),
               .storageDirectory = _storage.path(),
               .touch = harnessOptions.touch,
               .systemLanguage = "en",
               .battleSeed = 1};
    _errors = runtime().uncaughtException.connect(
        [this](const std::exception& error) { uncaughtErrors.emplace_back(error.what()); });
}

GameHarness::~GameHarness() {
    // Whatever the game logs as it ends belongs to this harness too.
    _application.reset();
    // Comes after the application has ended, so errors from its shutdown count too, and before
    // `failedSince`, so a failure of this very check also brings out the log.
    EXPECT_THAT(uncaughtErrors, testing::IsEmpty());
    if (failedSince(_partsBefore) && !_logged.empty()) {
        std::cout << "The game logged:\n";
        for (const std::string& line : _logged)
            std::cout << "  " << line << '\n';
    }
}

void GameHarness::start() {
    _application.reset();
    _application.emplace(runtime(), options);
    // A failed start-up ends the wait as well, and `start` then returns normally; a test that
    // cares must ask `hasFailedToStart`. The error below is for a run that reaches neither state
    // within the real-time limit.
    if (!waitFor([this] { return shows("startbtn") || application().hasFailedToStart(); }))
        throw base::Error("The start-up never ended");
}

void GameHarness::quit() {
    runtime().quitRequested.emit();
    _application.reset();
}

void GameHarness::openMap(int slot) {
    if (!_application)
        start();
    tap("startbtn");
    tap(fmt::format("slotframe{}", slot));
    await("gameselector");
    // `settle` leaves the virtual clock alone, so the map gets its half second of frames first,
    // and whatever it requests in them is then waited for.
    advance(SETTLING_SECONDS);
    settle();
}

void GameHarness::launchFromMap(const progress::initialGamestate& request) {
    const bool survival = request.type == levels::Category::Challenge;
    // Levels count from 0 in the request and from 1 in the names: a Challenge request with
    // `levelnumber` 4 looks for "addonpreview5".
    display::DisplayObject& tile = get(fmt::format("{}preview{}", survival ? "addon" : "lvl", request.levelnumber + 1));
    turnToPageOf(tile);
    click(tile);
    await("btnlaunch");
    // Stored one lower than the request has it, so 2 is kept as 1. It must be in place before the
    // tap that launches the level.
    if (!survival)
        progress::GameState::getInstance().setLastDifficulty(request.difficulty - 1);
    tap("btnlaunch");
    await("btnplay");
}

void GameHarness::turnToPageOf(display::DisplayObject& tile) {
    const display::Rect screen{0, 0, stage().width(), stage().height()};
    // Tries the pages from 0 upwards and reads the tile's bounds anew after each turn, which gets
    // a full second to finish. Nothing is tapped when the tile's centre is in view already. If no
    // page brings it in, the loop just ends and the caller clicks regardless.
    for (int page = 0; page < MAX_PAGES && !screen.contains(tile.stageBounds().center()); ++page) {
        tap(fmt::format("page{}", page));
        advance(2 * SETTLING_SECONDS);
    }
}

void GameHarness::launch(const progress::initialGamestate& request) {
    if (!_application || !progress::GameState::getInstance().readyToMapSelect())
        openMap();
    application().gameLauncher().startLevel(request);
    get("mainMenuContainer").setVisible(false);
    await("btnplay");
}

void GameHarness::dismissOverlays() {
    // One overlay may lead to another, so the state is asked again after each click. When neither
    // button shows up in time, or the limit is reached, this returns without an error and the
    // battle may still be blocked.
    for (int overlay = 0; overlay < MAX_OVERLAYS && game().state().isBlocked(); ++overlay) {
        if (!runUntil([this] { return shows("btnOK") || shows("NextButton"); }, 10))
            return;
        tap(shows("btnOK") ? "btnOK" : "NextButton");
        advance(SETTLING_SECONDS);
    }
}

// Rest means the same global position in four comparisons running, so movement of a parent counts
// too. With x at 10, 20, 20, 20, 20, 20 the count goes 0, 0, 1, 2, 3, 4 and the wait ends on the
// fifth frame at 20. The object is looked up by name on each frame, so no reference is held across
// steps.
display::DisplayObject& GameHarness::await(std::string_view name) {
    constexpr int FRAMES_AT_REST = 4;
    display::Point place;
    int framesAtRest = 0;
    const bool arrived = runUntil([&] {
        if (!shows(name))
            return false;
        const display::Point now = get(name).localToGlobal({});
        framesAtRest = std::exchange(place, now) == now ? framesAtRest + 1 : 0;
        return framesAtRest == FRAMES_AT_REST;
    });
    if (!arrived)
        throw base::Error("\"{}\" never came to rest on the screen", name);
    return get(name);
}

bool GameHarness::shows(std::string_view name) {
    const display::DisplayObject* object = find(name);
    return object && isShown(*object);
}

bool GameHarness::waitFor(const std::function<bool()>& condition) {
    // The limit is measured on the machine's clock, because the virtual one does not move here. A
    // condition that holds at once returns without a tick.
    const auto deadline = std::chrono::steady_clock::now() + REAL_TIME_LIMIT;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runtime().tick();
    }
    return true;
}

void GameHarness::settle() {
    if (!base::WorkerPool::exists())
        return;
    auto& workers = base::WorkerPool::getInstance();
    // A frame takes what has arrived, and may give the workers more.
    const bool settled = waitFor([&] {
        // Idle before the tick means that finished jobs are ready to be taken; idle after it means
        // that taking them left no new work running. Either check alone could end the wait too
        // early.
        if (!workers.idle())
            return false;
        runtime().tick();
        return workers.idle();
    });
    if (!settled)
        throw base::Error("The workers were still busy after {} s", REAL_TIME_LIMIT.count());
}

std::vector<std::string> GameHarness::logged() {
    // Returns a copy made under the lock, so the caller can read it while further lines arrive.
    const std::lock_guard lock(_logMutex);
    return _logged;
}

void GameHarness::clearLog() {
    const std::lock_guard lock(_logMutex);
    _logged.clear();
}

game::Game& GameHarness::game() {
    if (!game::Game::getInstance())
        throw base::Error("No battle runs");
    return *game::Game::getInstance();
}

std::vector<std::string> GameHarness::missingContent() {
    std::vector<std::string> missing;
    // Joins the three lists in this order without merging duplicates, so a name that two of them
    // hold appears twice.
    for (const auto* names :
         {&data::Resources::getInstance().missingTexts(), &media::Library::getInstance().missingSymbols(),
          &media::TexturesAsset::getInstance().missingRegions()})
        missing.insert(missing.end(), names->begin(), names->end());
    return missing;
}

} // namespace support
