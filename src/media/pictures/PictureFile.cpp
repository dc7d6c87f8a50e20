#include "media/pictures/PictureFile.h"

#include "base/Error.h"
#include "base/Files.h"

namespace media {

platform::Bitmap PictureFile::operator()() const {
    const auto file = base::readFile(path);
    if (!file)
        throw base::Error("{} is missing", path.string());
    try {
        return platform::Bitmap::decode(*file);
    } catch (const base::Error& error) {
        throw base::Error("{}: {}", path.string(), error.what());
    }
}

} // namespace media
