#pragma once

#include "services/archive/AssetDownload.h"

namespace data {
class Tables;
}

namespace app {

/// Reads a file of a downloaded archive as the game will: a level as a level, a list of levels as a list, an
/// animation atlas's description as one, and any other JSON file as JSON.
[[nodiscard]] services::AssetDownload::FileCheck archiveCheck(const data::Tables& tables);

} // namespace app
