#pragma once

#include "platform/BandedPicture.h"
#include "platform/Bitmap.h"

#include <filesystem>
#include <variant>

namespace media {

/// A picture as it goes up to the GPU: a banded one keeps its palette until then.
using DecodedPicture = std::variant<platform::Bitmap, platform::BandedPicture>;

/// Reads and decodes one file, on any thread. As a texture's loader it reads the file again after a lost GPU context,
/// so that no copy of the picture stays in memory.
struct PictureFile {
    std::filesystem::path path;

    /// Throws `base::Error`, naming the file.
    [[nodiscard]] platform::Bitmap operator()() const;
    /// The same, in the form that is quickest to upload.
    [[nodiscard]] DecodedPicture read() const;
};

} // namespace media
