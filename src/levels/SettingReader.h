#pragma once

#include "levels/LevelDescription.h"

namespace levels {

/// The setting that a level file names, or A. Throws data::DataError for an unknown one.
[[nodiscard]] Setting readSetting(const data::JsonReader& file);

} // namespace levels
