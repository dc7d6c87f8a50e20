#include "base/Log.h"

#include <cstdio>
#include <cstdlib>

namespace base::log {

void write(Level level, std::string_view line) {
    static const bool verbose = std::getenv("ROADHOLD_VERBOSE") != nullptr;
    if (level == Level::Info && !verbose)
        return;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

} // namespace base::log
