#include "support/game/PackageCopy.h"

#include "base/Files.h"
#include "data/AssetManager.h"

namespace support {

namespace fs = std::filesystem;

PackageCopy::PackageCopy() {
    for (const fs::path& folder : fs::directory_iterator(data::AssetManager::defaultPackageDirectory()))
        fs::copy(fs::canonical(folder), path() / folder.filename(),
                 fs::copy_options::recursive | fs::copy_options::create_symlinks);
}

void PackageCopy::write(std::string_view key, std::string_view content) const {
    // Replaces the link, not the file that it points at.
    base::writeFileAtomically(path() / key, base::asBytes(content));
}

} // namespace support
