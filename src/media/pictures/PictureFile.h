#pragma once

#include "platform/BandedPicture.h"
#include "platform/Bitmap.h"
#include "platform/PictureSize.h"

#include <filesystem>
#include <variant>

namespace media {

/// A picture as it goes up to the GPU: a banded one keeps its palette until then.
using DecodedPicture = std::variant<platform::Bitmap, platform::BandedPicture>;

/// The longest side of a texture that the game asks of a GPU: what its richest profile, the one of the full-size art,
/// guarantees.
inline constexpr std::uint32_t MAX_TEXTURE_SIDE = 4096;

/// Decodes a picture file for a texture, as every texture of the game is decoded: a banded one stays in its palette
/// form. Throws `base::Error` when it is damaged, no picture, or larger than a GPU takes.
[[nodiscard]] DecodedPicture decodeTexture(base::ByteView file);
/// The same, as a bitmap.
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
    /// The same, in the form that is quickest to upload.
    [[nodiscard]] DecodedPicture read() const;
};

} // namespace media
