#pragma once

namespace app {

/// The whole program, from its arguments to its exit status: 0, 1 for a failure, 2 for a bad argument.
///
/// A failure before the window opens is written to stderr. One that a player can meet without a terminal, a data
/// folder that cannot be made, is shown in a box as well.
int runProgram(int argc, const char* const* argv);

} // namespace app
