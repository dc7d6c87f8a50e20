/*
 * Reads the command line into RunOptions and hands them to the runner. Bad arguments and
 * exceptions end with code 2, a failed write to the standard output with the general failure code.
 */
#include "sim/Runner.h"
#include "sim/players/Players.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr int EXIT_BAD_INPUT = 2;
constexpr int MAX_RUNS = 1'000'000;
// Leaves room for adding the run's index: 2146483647 + 999999 still fits in an int.
constexpr int MAX_SEED = std::numeric_limits<int>::max() - MAX_RUNS;

// The options are bound by reference and filled in by the parse, so they must outlive it.
void describeOptions(CLI::App& app, sim::RunOptions& options) {
    std::vector<std::string> players;
    for (const sim::PlayerKind& kind : sim::playerKinds())
        players.emplace_back(kind.name);

    // Exactly one of the two sources has to be given.
    auto* const source = app.add_option_group("level")->require_option(1);
    auto* const level = source->add_option("--level", options.level, "A level's id, such as level001");
    source->add_option("--level-file", options.levelFile, "A level file, run as the test level");
    app.add_option("--difficulty", options.difficulty, "1 Recruit, 2 Hardened, 3 Veteran")
        ->check(CLI::Range(data::DIFFICULTY_EASY, data::DIFFICULTY_HARD));
    app.add_option("--seed", options.seed, "The first battle's seed")->check(CLI::Range(-MAX_SEED, MAX_SEED));
    app.add_option("--runs", options.runs, "The number of battles")->check(CLI::Range(1, MAX_RUNS));
    app.add_option("--player", options.player, "Who gives the orders")->check(CLI::IsMember(players));
    auto* const search =
        app.add_option("--search", options.searchRounds, "Improve the level's plan for this many rounds, and save it")
            ->needs(level);
    app.add_flag("--afresh", options.searchAfresh, "Search from nothing, not from the saved plan")->needs(search);
}

int run(int argc, char** argv) {
    CLI::App app("Plays battles of Roadhold without a window and prints one JSON line for each.");
    // Has to come before the options are added, as it affects only later ones; it makes the help
    // show their defaults.
    app.option_defaults()->always_capture_default();
    sim::RunOptions options;
    describeOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, but with exit code 0. `exit` prints the
        // text, and its other codes all become 2.
        return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_BAD_INPUT;
    }
    sim::run(options, std::cout);
    // The stream turns false once a write has failed, for example on a full disk.
    return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_BAD_INPUT;
    }
}
