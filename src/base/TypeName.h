#pragma once

#include <string>
#include <typeinfo>

namespace base {

/// The type's name as it is written in the source, with its namespace.
[[nodiscard]] std::string typeName(const std::type_info& type);

} // namespace base
