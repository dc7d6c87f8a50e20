#pragma once

#include "data/GlobalConstants.h"

#include <iosfwd>
#include <string>

namespace sim {

struct RunOptions {
    std::string level;
    std::string levelFile;
    /// A level file that names a difficulty has the last word.
    int difficulty = data::DIFFICULTY_NORMAL;
    int seed = 1;
    int runs = 1;
    std::string player = "idle";
    /// Above 0, improves the level's plan for this many rounds and saves it, in place of playing.
    int searchRounds = 0;
    bool searchAfresh = false;
};

/// Plays the battles on all cores and writes one JSON line for each, in the order of their seeds.
/// Throws base::Error, before any battle, for a bad level, table, plan or player.
void run(const RunOptions& options, std::ostream& output);

} // namespace sim
