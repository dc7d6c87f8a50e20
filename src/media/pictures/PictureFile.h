#pragma once

#include "platform/Bitmap.h"
#include "platform/PictureSize.h"

#include <filesystem>

namespace media {

/// The longest side of a texture that the game asks of a GPU: what its richest profile, the one of the full-size art,
/// guarantees.
inline constexpr std::uint32_t MAX_TEXTURE_SIDE = 4096;

/// Decodes a picture file for a texture, as every texture of the game is decoded. Throws `base::Error` when it is
/// damaged, no picture, or larger than a GPU takes.
[[nodiscard]] platform::Bitmap decodePicture(base::ByteView file);

/// Can the game read this picture file? It is decoded as `decodePicture` decodes it, and its size in pixels is
/// returned; the `base::Error` that it throws says why not. The check of a downloaded archive asks this, so that it
/// follows whatever the game's decoding does.
[[nodiscard]] platform::PictureSize readablePicture(base::ByteView file);

/// Reads and decodes one file, on any thread. As a texture's loader it reads the file again after a lost GPU context,
/// so that no copy of the picture stays in memory.
struct PictureFile {
    std::filesystem::path path;

    /// Throws `base::Error`, naming the file.
    [[nodiscard]] platform::Bitmap operator()() const;
};

} // namespace media
