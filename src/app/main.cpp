/*
 * Hands the command line to `app::runProgram`, whose result becomes the exit code.
 */
#include "app/Program.h"

int main(int argc, char** argv) {
    return app::runProgram(argc, argv);
}
