/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it when the
 * object goes.
 */
#include "support/headless/TemporaryDirectory.h"

#include "base/Error.h"

#include <cstdlib>

namespace support {

TemporaryDirectory::TemporaryDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "roadhold-XXXXXX";
    // `mkdtemp` writes the chosen name over the X's in place, so the path is taken from `name`
    // only afterwards.
    if (!mkdtemp(name.data()))
        throw base::Error("cannot create {}", name);
    _path = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

} // namespace support
