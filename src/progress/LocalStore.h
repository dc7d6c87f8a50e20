#pragma once

#include "base/Value.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace progress {

/// One value kept in one file, built so that nothing loses it.
///
/// The file carries a checksum and is replaced all or nothing. The copy that it replaces stays beside it as
/// "NAME.bak" and is used when the file turns out unreadable; an unreadable file is set aside as "NAME.damaged-N",
/// never overwritten. Nor is a file that somebody else has written since, such as a second running game: it becomes
/// "NAME.displaced-N". A thread does the writing, so that syncing the disk never stalls a frame. What could not be
/// written is kept, and written with the next flush or, at the latest, when the store closes.
///
/// An owner that cannot keep everything that it opened, such as a store written by a later version of the program,
/// asks for a copy: the first write then keeps what was opened as "NAME.REASON-N" before it replaces anything.
///
/// A store that was found unreadable is marked so by the file "NAME.unreadable" before anything is set aside, and the
/// mark stays until a write has succeeded, so that a run that is ended in between leaves the loss to be told by the
/// next.
class LocalStore {
public:
    /// What the copy "NAME.bak" holds once a write has succeeded.
    enum class Copy {
        /// What the file held before: the usual.
        Previous,
        /// The same as the file: for a change that the old value must not outlive, should the file be damaged later.
        Same,
    };

    explicit LocalStore(std::filesystem::path file);
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;
    /// Finishes the last flush, and tries once more to write what could not be written.
    ~LocalStore();

    /// What the store held when it was opened: null for a new one.
    [[nodiscard]] const base::Value& opened() const { return _opened; }
    /// Something was stored, but neither the file nor its copy could be read, and what was found has been set aside:
    /// in this run, when `opened` is null, or in an earlier one that ended before anything could be written. The owner
    /// keeps whatever it must remember of the loss in what it writes.
    [[nodiscard]] bool openedUnreadable() const { return _openedUnreadable; }
    /// Before the first write that changes it, what was opened is kept as "NAME.REASON-N", never overwritten. A
    /// write that cannot keep it fails, and leaves the file as it was.
    void keepOpenedBeforeWriting(std::string_view reason);

    /// Starts writing the value. A failure is logged, and the next flush writes everything again, with the copy that
    /// either of them asked for: `Same` if one did.
    void flush(const base::Value& value, Copy copy = Copy::Previous);
    /// The last flush that has ended could not be written: the file holds less than the last value.
    [[nodiscard]] bool failing() const { return _failing; }
    /// Returns once every flush so far has reached the disk or failed.
    void waitForFlush();

    /// The file's format. `unpack` throws `base::Error` for anything but an undamaged file.
    [[nodiscard]] static base::Bytes pack(const base::Value& value);
    [[nodiscard]] static base::Value unpack(base::ByteView bytes);

private:
    enum class Found { Nothing, Readable, Damaged };

    struct Write {
        base::Bytes bytes;
        Copy copy = Copy::Previous;
    };

    Found load(const std::filesystem::path& path);
    void markUnreadable();
    /// "NAME.REASON-N", with the first N that names no file.
    [[nodiscard]] std::filesystem::path firstFreeName(std::string_view reason) const;
    /// False when the file could not be renamed.
    bool setAside(const std::filesystem::path& path, std::string_view reason) const;
    /// Throws `base::Error` when the copy asked for cannot be written.
    void keepOpened();
    /// Throws `base::Error` when a file that is not ours cannot be kept.
    void keepForeignFile(const base::Bytes& replacement) const;
    void removeLeftovers() const;
    void writeLoop();
    void write(Write next);

    std::filesystem::path _file;
    std::filesystem::path _backup;
    std::filesystem::path _unreadableMark;
    base::Value _opened;
    bool _openedUnreadable = false;

    // The writer's own, once it runs.
    base::Bytes _lastGood;
    bool _fileIsCurrent = false;
    bool _marked = false;
    std::optional<Write> _unwritten;
    std::string _keepOpenedAs;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<Write> _pending;
    bool _writing = false;
    bool _closing = false;
    std::atomic<bool> _failing = false;
    std::thread _writer;
};

} // namespace progress
