#pragma once

#include "display/text/TextFormat.h"

#include <string_view>

namespace media {

/// The typefaces and the table of named text styles. Every text of the game takes its look from here.
namespace FontsAsset {

/// Makes the packaged typefaces known to the stage under the family names that the styles use. Start-up calls it
/// before its first text. Throws `base::Error` when one is missing.
void registerTypefaces();

/// The format of one style, or of several separated by blanks, each laid over those before it. A name that is no
/// style changes nothing.
[[nodiscard]] display::TextFormat getStyle(std::string_view names);

} // namespace FontsAsset
} // namespace media
