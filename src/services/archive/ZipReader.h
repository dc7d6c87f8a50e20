#pragma once

#include "base/Bytes.h"

#include <functional>
#include <string>

namespace services {

struct ZipLimits {
    std::size_t entries = 10'000;
    /// Of all entries together, as they really inflate, whatever the archive claims.
    std::size_t bytes = 256U << 20U;
};

/// Hands each regular file of a zip archive to `take`, by a name that cannot leave the folder it is appended to.
/// Folders, links and other names are passed over. Throws `base::Error` for a damaged archive or a broken limit.
void readZip(base::ByteView archive, const std::function<void(const std::string& name, base::ByteView content)>& take,
             ZipLimits limits = {});

} // namespace services
