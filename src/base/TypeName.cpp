/*
 * Demangles a type's name through the C++ ABI, frees the returned buffer, and falls back to the
 * raw name on failure.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace base {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace base
