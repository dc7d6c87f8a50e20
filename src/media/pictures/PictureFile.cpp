/*
 * Turns picture bytes or a picture file into pixels. Everything passes through decodeTexture,
 * which tells banded pictures from the rest and checks sizes; the bitmap forms convert its result
 * afterwards, and PictureFile adds the reading and the file's name in errors.
 */
#include "media/pictures/PictureFile.h"

#include "base/Error.h"
#include "base/Files.h"

namespace media {

namespace {

platform::Bitmap asBitmap(DecodedPicture&& decoded) {
    return std::visit(
        [](auto&& picture) -> platform::Bitmap {
            // A bitmap is moved out without copying its pixels; only a banded picture has to be
            // expanded.
            if constexpr (std::is_same_v<std::decay_t<decltype(picture)>, platform::Bitmap>)
                return std::forward<decltype(picture)>(picture);
            else
                return picture.toBitmap();
        },
        std::move(decoded));
}

} // namespace

DecodedPicture decodeTexture(base::ByteView file) {
    // Asked of the header first, so that a huge picture is refused before its pixels are reserved.
    if (platform::BandedPicture::recognises(file)) {
        if (const auto size = platform::BandedPicture::sizeOf(file))
            size->requireWithin(MAX_TEXTURE_SIDE);
        return platform::BandedPicture::decode(file);
    }
    platform::PictureSize::of(file).requireWithin(MAX_TEXTURE_SIDE);
    return platform::Bitmap::decode(file);
}

platform::Bitmap decodePicture(base::ByteView file) {
    return asBitmap(decodeTexture(file));
}

platform::PictureSize readablePicture(base::ByteView file) {
    // The size is taken from the decoded pixels, not from the header, so a file with a good header
    // but damaged contents still throws.
    return std::visit(
        [](const auto& picture) {
            return platform::PictureSize{.width = static_cast<std::uint32_t>(picture.width()),
                                         .height = static_cast<std::uint32_t>(picture.height())};
        },
        decodeTexture(file));
}

platform::Bitmap PictureFile::operator()() const {
    return asBitmap(read());
}

DecodedPicture PictureFile::read() const {
    const auto file = base::readFile(path);
    if (!file)
        throw base::Error("{} is missing", path.string());
    try {
        return decodeTexture(*file);
    } catch (const base::Error& error) {
        // decodeTexture sees only bytes, so the path is added here.
        throw base::Error("{}: {}", path.string(), error.what());
    }
}

} // namespace media
