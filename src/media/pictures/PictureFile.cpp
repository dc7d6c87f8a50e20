#include "media/pictures/PictureFile.h"

#include "base/Error.h"
#include "base/Files.h"

namespace media {

platform::Bitmap decodePicture(base::ByteView file) {
    // Asked of the header first, so that a huge picture is refused before its pixels are reserved.
    platform::PictureSize::of(file).requireWithin(MAX_TEXTURE_SIDE);
    return platform::Bitmap::decode(file);
}

platform::PictureSize readablePicture(base::ByteView file) {
    const platform::Bitmap picture = decodePicture(file);
    return {.width = static_cast<std::uint32_t>(picture.width()),
            .height = static_cast<std::uint32_t>(picture.height())};
}

platform::Bitmap PictureFile::operator()() const {
    const auto file = base::readFile(path);
    if (!file)
        throw base::Error("{} is missing", path.string());
    try {
        return decodePicture(*file);
    } catch (const base::Error& error) {
        throw base::Error("{}: {}", path.string(), error.what());
    }
}

} // namespace media
