#pragma once

#include "base/Value.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace progress {

/// One value kept in one file, built so that nothing loses it.
///
/// The file carries a checksum and is replaced all or nothing. The copy that it replaces stays beside it as
/// "NAME.bak" and is used when the file turns out unreadable; an unreadable file is set aside as "NAME.damaged-N",
/// never overwritten. Nor is a file that somebody else has written since, such as a second running game: it becomes
/// "NAME.displaced-N". A thread does the writing, so that syncing the disk never stalls a frame. What could not be
/// written is kept, and written with the next flush or, at the latest, when the store closes.
class LocalStore {
public:
    explicit LocalStore(std::filesystem::path file);
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;
    /// Finishes the last flush, and tries once more to write what could not be written.
    ~LocalStore();

    /// What the store held when it was opened: null for a new one.
    [[nodiscard]] const base::Value& opened() const { return _opened; }

    /// Starts writing the value. A failure is logged, and the next flush writes everything again.
    void flush(const base::Value& value);
    /// The last flush that has ended could not be written: the file holds less than the last value.
    [[nodiscard]] bool failing() const { return _failing; }
    /// Returns once every flush so far has reached the disk or failed.
    void waitForFlush();

    /// The file's format. `unpack` throws `base::Error` for anything but an undamaged file.
    [[nodiscard]] static base::Bytes pack(const base::Value& value);
    [[nodiscard]] static base::Value unpack(base::ByteView bytes);

private:
    bool load(const std::filesystem::path& path);
    /// False when the file could not be renamed.
    bool setAside(const std::filesystem::path& path, std::string_view reason) const;
    /// Throws `base::Error` when a file that is not ours cannot be kept.
    void keepForeignFile(const base::Bytes& replacement) const;
    void removeLeftovers() const;
    void writeLoop();
    void write(base::Bytes bytes);

    std::filesystem::path _file;
    std::filesystem::path _backup;
    base::Value _opened;

    // The writer's own, once it runs.
    base::Bytes _lastGood;
    bool _fileIsCurrent = false;
    std::optional<base::Bytes> _unwritten;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<base::Bytes> _pending;
    bool _writing = false;
    bool _closing = false;
    std::atomic<bool> _failing = false;
    std::thread _writer;
};

} // namespace progress
