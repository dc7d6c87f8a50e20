/*
 * Reads whole files and replaces them through a temporary neighbour, using system calls directly
 * so that data can be forced to disk. Descriptors close themselves on every way out. Failures
 * become an `Error` with the system's reason, except where a missing file is a normal answer.
 */
#include "base/Files.h"

#include "base/Error.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace base {
namespace {

namespace fs = std::filesystem;

// Takes the reason from `errno`, so nothing may overwrite that between the failed call and this
// one.
[[noreturn]] void fail(std::string_view action, const fs::path& path) {
    throw Error("cannot {} {}: {}", action, path.string(), std::generic_category().message(errno));
}

class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            close(_number);
    }

    [[nodiscard]] bool isOpen() const { return _number >= 0; }
    [[nodiscard]] int get() const { return _number; }

private:
    int _number;
};

/// Repeats a read or a write until the whole span is done. False at an error or the end of the file.
template <typename Span, typename Transfer>
bool transferAll(const Descriptor& file, Span rest, Transfer transfer) {
    while (!rest.empty()) {
        // The system may move fewer bytes than asked for, so the rest is tried again, as is a call
        // that a signal interrupted.
        const ssize_t count = transfer(file.get(), rest.data(), rest.size());
        if (count > 0)
            rest = rest.subspan(static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::optional<Bytes> readFile(const fs::path& path, std::size_t maxSize) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored))
        return std::nullopt;
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    const off_t size = file.isOpen() ? lseek(file.get(), 0, SEEK_END) : -1;
    // Finding the size left the position at the end; without going back, nothing would be read. An
    // empty file passes and gives empty bytes, not `nullopt`.
    if (size < 0 || lseek(file.get(), 0, SEEK_SET) != 0)
        fail("open", path);
    if (static_cast<std::size_t>(size) > maxSize)
        throw Error("{} is larger than {} bytes", path.string(), maxSize);
    Bytes bytes(static_cast<std::size_t>(size));
    if (!transferAll(file, std::span(bytes), read))
        fail("read", path);
    return bytes;
}

void writeFileAtomically(const fs::path& path, ByteView bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ignored;
    // A failure here shows up below, when the temporary file cannot be created.
    fs::create_directories(folder, ignored);

    // A name of its own, so that two writers of one file cannot mix their bytes.
    std::string temporary = path.string() + ".tmp-XXXXXX";
    // Fills in the X's with a free name. The file lies in the target's folder because `rename`
    // cannot cross file systems.
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen())
        fail("create", path);
    // The order matters: the bytes must be on disk before the name points to them, or a power cut
    // could leave a damaged file under the final name.
    if (!transferAll(file, bytes, write) || fsync(file.get()) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        // `unlink` may change `errno`, which `fail` reads.
        const int cause = errno;
        unlink(temporary.c_str());
        errno = cause;
        fail("write", path);
    }

    // The new name is durable only once its folder is.
    if (const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); directory.isOpen())
        fsync(directory.get());
}

bool isContainedPath(std::string_view path) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the zero byte in the set; as a plain C string it would end there.
    if (path.empty() || path.find_first_of("\0\\:"sv) != std::string_view::npos)
        return false;
    const fs::path parts(path);
    // Compares whole parts: "a..b" passes, while "a/../b" is refused although it stays inside.
    return parts.is_relative() && std::find(parts.begin(), parts.end(), "..") == parts.end();
}

fs::path programDirectory() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace base
