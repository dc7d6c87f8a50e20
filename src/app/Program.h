#pragma once

#include "app/ApplicationOptions.h"
#include "display/Runtime.h"

#include <memory>

namespace app {

/// The whole program, from its arguments to its exit status: 0, 1 for a failure, 2 for a bad argument.
///
/// A failure that ends the program is written to stderr and, since a player who started it from the desktop has no
/// terminal to read, shown in a box as well. A bad argument is told only to the terminal that gave it.
int runProgram(int argc, const char* const* argv);

/// Plays on the runtime until the game ends, and gives the exit status: 0, or 1 for a failure. A failure that ends
/// the game is told as `runProgram` tells it, the box once the runtime has closed its window. A start-up that fails
/// on the screen, where the player reads it, is only given its status.
int play(std::unique_ptr<display::Runtime> runtime, const ApplicationOptions& options);

} // namespace app
