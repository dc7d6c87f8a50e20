#pragma once

#include "services/archive/AssetDownload.h"

namespace data {
class Tables;
}

namespace app {

/// Reads the files of a downloaded archive as the game will, and leaves out each that fails: a picture is decoded as
/// textures are (`media::readablePicture`), a region list or an animation atlas's description read as one, a level as
/// a level, and any other JSON file as JSON. Then what depends on other files, as they will be found once the archive
/// is in: a list of levels names only levels that exist, keeps the package's levels at their places and names none
/// twice; and each picture holds every region of the list that serves it, at the scale of its size.
[[nodiscard]] services::AssetDownload::FileCheck archiveCheck(const data::Tables& tables);

} // namespace app
