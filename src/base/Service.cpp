/*
 * Throws the errors of the `Service` template outside its header, which thus needs neither `Error`
 * nor `typeName`.
 */
#include "base/Service.h"

#include "base/Error.h"
#include "base/TypeName.h"

namespace base::detail {

void throwMissingService(const std::type_info& type) {
    throw Error("{} has not been built", typeName(type));
}

void throwSecondService(const std::type_info& type) {
    throw Error("Error: Use {}.getInstance() instead of the new keyword.", typeName(type));
}

} // namespace base::detail
