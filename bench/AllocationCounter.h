#pragma once

#include <cstddef>

namespace bench {

/// How often the calling thread has used `operator new` so far.
[[nodiscard]] std::size_t allocationCount();

} // namespace bench
