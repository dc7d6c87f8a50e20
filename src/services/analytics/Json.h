#pragma once

#include "base/Value.h"

namespace services {

/// The value as one line of JSON. Bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string toJson(const base::Value& value);

} // namespace services
