#include "media/pictures/PictureFile.h"

#include "base/Error.h"
#include "base/Files.h"

namespace media {

platform::Bitmap PictureFile::operator()() const {
    return std::visit(
        [](auto&& picture) {
            if constexpr (std::is_same_v<std::decay_t<decltype(picture)>, platform::Bitmap>)
                return std::move(picture);
            else
                return picture.toBitmap();
        },
        read());
}

DecodedPicture PictureFile::read() const {
    const auto file = base::readFile(path);
    if (!file)
        throw base::Error("{} is missing", path.string());
    try {
        if (platform::BandedPicture::recognises(*file))
            return platform::BandedPicture::decode(*file);
        return platform::Bitmap::decode(*file);
    } catch (const base::Error& error) {
        throw base::Error("{}: {}", path.string(), error.what());
    }
}

} // namespace media
