/*
 * Connects libFuzzer to the one target that the environment variable names.
 */
#include "fuzz/Targets.h"

#include <cstdlib>

namespace {

const fuzz::Target& chosenTarget() {
    const char* name = std::getenv("ROADHOLD_FUZZ_TARGET");
    for (const fuzz::Target& target : fuzz::TARGETS)
        if (name && target.name == name)
            return target;
    throw base::Error("ROADHOLD_FUZZ_TARGET names no target");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Looked up at the first input only; an unset or unknown name throws there and ends the run.
    static const fuzz::Target& target = chosenTarget();
    target.run({data, size});
    return 0;
}
