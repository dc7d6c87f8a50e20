/*
 * Reads a zip archive from memory and passes its acceptable entries on one by one. Each entry is
 * judged by name and type before it is inflated, and the inflated sizes draw on one shared budget.
 * Entries are delivered as they are read, so when a later one throws, the receiver already holds
 * the earlier ones and has to discard them itself.
 */
#include "services/archive/ZipReader.h"

#include "base/Error.h"
#include "base/Files.h"

#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <memory>

namespace services {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive open(base::ByteView bytes) {
    // The 0 leaves the buffer with the caller and no copy is made, so the bytes must outlive the
    // returned archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    // An empty buffer would open as an empty archive.
    Archive archive(source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr,
                    &zip_discard);
    if (!archive) {
        // Opening takes over the source only when it succeeds; after a failure it is still ours to
        // free. Freeing null does nothing.
        zip_source_free(source);
        throw base::Error("not a zip archive");
    }
    return archive;
}

bool isRegularFile(zip_t* archive, zip_uint64_t index, std::string_view name) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (name.ends_with('/') || zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // Unix archivers keep the file mode in the upper 16 bits: 0x81A4 there is a regular file with
    // mode 0644, 0xA1FF a symbolic link, which is refused. Entries from other systems, or without
    // a type, give 0 and pass.
    const mode_t kind = system == ZIP_OPSYS_UNIX ? attributes >> 16U & S_IFMT : 0;
    return kind == 0 || kind == S_IFREG;
}

base::Bytes inflate(zip_t* archive, zip_uint64_t index, std::size_t maxSize) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), &zip_fclose);
    base::Bytes content;
    std::array<std::uint8_t, 1U << 14U> piece{};
    for (;;) {
        // An entry that cannot be opened counts as a failed read and ends in the same error.
        const zip_int64_t count = file ? zip_fread(file.get(), piece.data(), piece.size()) : -1;
        if (count == 0)
            return content;
        if (count < 0)
            throw base::Error("an entry of the archive is damaged");
        // Tested before the piece is added, so content never grows past the limit; reaching it
        // exactly is allowed.
        if (content.size() + static_cast<std::size_t>(count) > maxSize)
            throw base::Error("the archive inflates beyond its limit");
        content.insert(content.end(), piece.begin(), piece.begin() + count);
    }
}

} // namespace

void readZip(base::ByteView archive, const std::function<void(const std::string&, base::ByteView)>& take,
             ZipLimits limits) {
    const Archive zip = open(archive);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
    if (count > limits.entries)
        throw base::Error("the archive has too many entries");

    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(zip.get(), index, 0);
        if (!name || !base::isContainedPath(name) || !isRegularFile(zip.get(), index, name))
            continue;
        const base::Bytes content = inflate(zip.get(), index, limits.bytes);
        // What is left bounds the next entry: after 100 MB of a 256 MB budget, it may inflate to
        // 156 MB. This cannot go below zero, because inflate() throws for anything larger than
        // what is left.
        limits.bytes -= content.size();
        take(name, content);
    }
}

} // namespace services
