#pragma once

#include "support/DisplayHarness.h"

#include <string>
#include <vector>

namespace support {

/// The texts on show that overflow their box, leave the stage or lack a glyph, each with its fault.
[[nodiscard]] std::vector<std::string> textFaults(DisplayHarness& harness);

} // namespace support
