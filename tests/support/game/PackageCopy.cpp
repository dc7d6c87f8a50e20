/*
 * Mirrors the package with real folders and linked files, so a test can change its own tree while
 * the originals stay as they are.
 */
#include "support/game/PackageCopy.h"

#include "base/Files.h"
#include "data/AssetManager.h"

namespace support {

namespace fs = std::filesystem;

PackageCopy::PackageCopy() {
    const fs::path package = data::AssetManager::defaultPackageDirectory();
    // A folder is visited before its contents, so each parent exists by the time it is needed.
    // Linked folders are followed and become real ones here; as mere links they would lead writes
    // into the original.
    for (const auto& entry :
         fs::recursive_directory_iterator(package, fs::directory_options::follow_directory_symlink)) {
        const fs::path copy = path() / entry.path().lexically_relative(package);
        if (entry.is_directory())
            fs::create_directory(copy);
        else
            fs::create_symlink(entry, copy);
    }
}

void PackageCopy::write(std::string_view key, std::string_view content) const {
    // Replaces the link, not the file that it points at.
    base::writeFileAtomically(path() / key, base::asBytes(content));
}

} // namespace support
