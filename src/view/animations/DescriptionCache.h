#pragma once

#include "view/animations/AnimationDescription.h"

namespace data {
class AssetManager;
}

namespace view {

/// The description of the atlas with this prefix, such as "assets/atlas1": from its ".dat" cache when that is intact
/// and was made from the present ".json", and otherwise from the ".json", which is then cached anew. The cache holds
/// the description and nothing else, so its digests lie beside it in a ".dat.md5".
///
/// Throws `base::Error` when the ".json" is missing or malformed; a stored one that is gives way to the package's. May
/// run on any thread.
[[nodiscard]] AtlasDescription loadAtlasDescription(const data::AssetManager& assets, const std::string& prefix);

} // namespace view
