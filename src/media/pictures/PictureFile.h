#pragma once

#include "platform/Bitmap.h"

#include <filesystem>

namespace media {

/// Reads and decodes one file, on any thread. As a texture's loader it reads the file again after a lost GPU context,
/// so that no copy of the picture stays in memory.
struct PictureFile {
    std::filesystem::path path;

    /// Throws `base::Error`, naming the file.
    [[nodiscard]] platform::Bitmap operator()() const;
};

} // namespace media
