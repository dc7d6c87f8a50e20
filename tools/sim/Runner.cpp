/*
 * Chooses between three jobs: playing a level file, playing a packaged level, or searching for a
 * better plan. Battles run on several threads that share one counter, while the calling thread
 * alone writes the output. Each battle takes its seed from its place in the run, so the thread
 * that plays it does not matter.
 */
#include "sim/Runner.h"

#include "base/Error.h"
#include "base/Files.h"
#include "levels/LevelTest.h"
#include "sim/Battle.h"
#include "sim/PlanSearch.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <future>
#include <ostream>
#include <thread>

namespace sim {

namespace {

using Json = nlohmann::ordered_json;

const char* nameOf(Result result) {
    if (result == Result::Timeout)
        return "timeout";
    return result == Result::Win ? "win" : "lose";
}

double toHundredths(double value) {
    // 12.346 becomes 1234.6, then 1235, then 12.35.
    return std::round(value * 100) / 100;
}

/// A file name need not be valid UTF-8.
std::string lineOf(const Json& record) {
    // The indent of -1 keeps the record on one line. The default error handler would throw on
    // invalid UTF-8.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string playOne(const Mission& mission, const RunOptions& options, int seed) {
    const PlayerKind& kind = playerKind(options.player);
    Battle battle(*mission.level, mission.contextFor(kind, options.difficulty, seed));
    // The player is a temporary that lives until `play` has returned.
    const Outcome outcome = battle.play(*kind.create(mission.level->LEVELCODE, seed));
    return lineOf({{"level", options.levelFile.empty() ? options.level : options.levelFile},
                   {"difficulty", battle.world().difficulty()},
                   {"seed", seed},
                   {"result", nameOf(outcome.result)},
                   {"stars", outcome.stars},
                   {"lives", outcome.lives},
                   {"money", outcome.money},
                   {"kills", outcome.kills},
                   {"seconds", toHundredths(outcome.seconds)}});
}

void playAll(const Mission& mission, const RunOptions& options, std::ostream& output) {
    std::vector<std::packaged_task<std::string()>> battles;
    std::vector<std::future<std::string>> lines;
    for (int run = 0; run < options.runs; ++run) {
        // `run` is copied because the loop goes on changing it. All tasks are in place before the
        // first thread starts, so the vector no longer moves them.
        battles.emplace_back([&, run] { return playOne(mission, options, options.seed + run); });
        lines.push_back(battles.back().get_future());
    }
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    // The core count may be reported as 0, which becomes 1; 3 battles on 8 cores get 3 threads.
    // The clamp needs at least one battle.
    while (workers.size() < std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, battles.size()))
        workers.emplace_back([&](const std::stop_token& stop) {
            // The atomic increment hands each index to one worker.
            for (std::size_t run = next++; run < battles.size() && !stop.stop_requested(); run = next++)
                battles[run]();
        });
    // Waits in seed order, and rethrows here what a battle threw. The workers are then destroyed
    // first: they are told to stop, finish the battle in hand and are joined.
    for (auto& line : lines)
        output << line.get() << std::endl;
}

void improvePlan(const Mission& mission, const RunOptions& options, std::ostream& output) {
    const Plan start = options.searchAfresh ? Plan() : loadPlan(options.level);
    const SearchResult found = searchPlan(mission, start, options.searchRounds, options.seed);
    savePlan(options.level, found.plan);
    output << lineOf({{"level", options.level}, {"cost", toHundredths(found.cost)}}) << std::endl;
}

void runLevelFile(const RunOptions& options, std::ostream& output) {
    const auto text = base::readFile(options.levelFile);
    if (!text)
        throw base::Error("{}: there is no such file", options.levelFile);
    // Must outlive the mission, which holds a reference. The mission's earlier levels stay at 0,
    // so the player's skills are those of no stars.
    const data::Tables tables;
    playAll({tables, levels::LevelTest::parse(base::asText(*text), options.levelFile, tables)}, options, output);
}

} // namespace

void run(const RunOptions& options, std::ostream& output) {
    if (!options.levelFile.empty()) {
        runLevelFile(options, output);
        return;
    }
    // Owns the tables that the mission refers to, so it has to stay alive until the work is done.
    const Campaign campaign;
    const Mission mission = campaign.mission(options.level);
    if (options.searchRounds > 0)
        improvePlan(mission, options, output);
    else
        playAll(mission, options, output);
}

} // namespace sim
