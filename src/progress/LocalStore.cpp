/*
 * Keeps one value in a file with a backup copy and writes it on a thread of its own. The
 * constructor loads the file, or the backup if the file fails, and sets damaged ones aside before
 * the thread starts. After that, flush packs a value and leaves it as the pending write, where a
 * newer one replaces an older one. The mutex guards what callers and the writer exchange; the last
 * good bytes and the unwritten value belong to the writer alone. A failed write is kept until a
 * newer one replaces it or the store closes.
 */
#include "progress/LocalStore.h"

#include "base/Amf3.h"
#include "base/Digest.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"

#include <utility>

namespace progress {
namespace {

namespace fs = std::filesystem;

/// The file is this mark, the MD5 digest of the rest in hexadecimal, and one AMF3 value.
constexpr std::string_view MARK = "ROADHOLD";
// An MD5 digest is 16 bytes, so 32 hexadecimal digits; with the 8 bytes of the mark, the content
// starts at byte 40.
constexpr std::size_t DIGEST_SIZE = 32;
constexpr std::size_t MAX_STORE_SIZE = 4U << 20U;

} // namespace

LocalStore::LocalStore(fs::path file)
    : _file(std::move(file)), _backup(_file.string() + ".bak"), _unreadableMark(_file.string() + ".unreadable") {
    removeLeftovers();
    std::error_code failure;
    _marked = fs::exists(_unreadableMark, failure);
    const Found stored = load(_file);
    _fileIsCurrent = stored == Found::Readable;
    bool lost = false;
    if (!_fileIsCurrent) {
        const Found backup = load(_backup);
        // A loss means that nothing was readable and at least one file was damaged. Two missing
        // files are just a first run, and a damaged file with a readable backup loses nothing that
        // has to be told.
        lost = backup != Found::Readable && (stored == Found::Damaged || backup == Found::Damaged);
        // Before anything is moved: once the damaged files are gone, nothing else would tell of the loss.
        if (lost)
            markUnreadable();
        if (stored == Found::Damaged)
            setAside(_file, "damaged");
        if (backup == Found::Damaged)
            setAside(_backup, "damaged");
    }
    // A mark left by an earlier run counts too, as it stays until a write succeeds.
    _openedUnreadable = lost || _marked;
    // Started last, because the writer uses the state set above without a lock.
    _writer = std::thread([this] { writeLoop(); });
}

LocalStore::~LocalStore() {
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _changed.notify_all();
    // Waits until the writer has finished a pending write and made a last try at one that failed.
    _writer.join();
}

void LocalStore::flush(const base::Value& value, Copy copy) {
    // Packed on the caller's thread and outside the lock, so the value may change once flush
    // returns.
    base::Bytes bytes = pack(value);
    {
        const std::lock_guard lock(_mutex);
        // The replaced write may have asked for the backup to match the file, and that request has
        // to outlive it.
        if (_pending && _pending->copy == Copy::Same)
            copy = Copy::Same;
        _pending = Write{std::move(bytes), copy};
    }
    _changed.notify_all();
}

void LocalStore::keepOpenedBeforeWriting(std::string_view reason) {
    const std::lock_guard lock(_mutex);
    _keepOpenedAs = reason;
}

void LocalStore::waitForFlush() {
    std::unique_lock lock(_mutex);
    // Both are checked, because the writer empties the pending slot before it starts to write. A
    // failed write also ends the wait, so returning does not mean that the value is on disk.
    _changed.wait(lock, [this] { return !_pending && !_writing; });
}

base::Bytes LocalStore::pack(const base::Value& value) {
    const base::Bytes content = base::amf3::encode(value);
    base::ByteWriter file;
    file.writeBytes(base::asBytes(MARK));
    file.writeBytes(base::asBytes(base::md5(content)));
    file.writeBytes(content);
    return file.take();
}

base::Value LocalStore::unpack(base::ByteView bytes) {
    base::ByteReader file(bytes);
    const std::string_view mark = base::asText(file.readBytes(MARK.size()));
    const std::string_view digest = base::asText(file.readBytes(DIGEST_SIZE));
    const base::ByteView content = file.readBytes(file.remaining());
    // Checked before decoding, so that damaged content never reaches the decoder.
    if (mark != MARK || digest != base::md5(content))
        throw base::Error("the checksum does not match");
    return base::amf3::decode(content, {.bytes = MAX_STORE_SIZE});
}

LocalStore::Found LocalStore::load(const fs::path& path) {
    try {
        auto bytes = base::readFile(path, MAX_STORE_SIZE);
        if (!bytes)
            return Found::Nothing;
        // Unpacking throws before either field is set, so a damaged file leaves both as they were
        // for the backup to fill.
        _opened = unpack(*bytes);
        _lastGood = std::move(*bytes);
        return Found::Readable;
    } catch (const base::Error& error) {
        base::log::warning("{} is unreadable and is set aside: {}", path.string(), error.what());
        return Found::Damaged;
    }
}

void LocalStore::markUnreadable() {
    try {
        base::writeFileAtomically(_unreadableMark, {});
        _marked = true;
    } catch (const base::Error& error) {
        // Not fatal: this run still reports the loss, and only a later run might not learn of it.
        base::log::warning("the loss of {} may go untold: {}", _file.string(), error.what());
    }
}

fs::path LocalStore::firstFreeName(std::string_view reason) const {
    std::error_code failure;
    fs::path name;
    // Counts from 1 until a name is free, so earlier kept files are not overwritten. If the check
    // itself fails, exists returns false and the loop ends.
    for (int number = 1; name.empty() || fs::exists(name, failure); ++number)
        name = fmt::format("{}.{}-{}", _file.string(), reason, number);
    return name;
}

bool LocalStore::setAside(const fs::path& path, std::string_view reason) const {
    std::error_code failure;
    fs::rename(path, firstFreeName(reason), failure);
    return !failure;
}

void LocalStore::keepOpened() {
    std::string reason;
    {
        const std::lock_guard lock(_mutex);
        reason = std::exchange(_keepOpenedAs, {});
    }
    // With nothing loaded or written yet there is nothing to keep, and the request is dropped.
    if (reason.empty() || _lastGood.empty())
        return;
    try {
        const fs::path copy = firstFreeName(reason);
        base::writeFileAtomically(copy, _lastGood);
        base::log::warning("{} is kept as {} before it is changed", _file.string(), copy.string());
    } catch (const base::Error&) {
        const std::lock_guard lock(_mutex);
        // Put back so that the next try makes the copy; rethrowing stops the write before the file
        // is touched.
        _keepOpenedAs = reason;
        throw;
    }
}

void LocalStore::keepForeignFile(const base::Bytes& replacement) const {
    try {
        const auto present = base::readFile(_file, MAX_STORE_SIZE);
        // The replacement's own bytes may already be there if an earlier try wrote the file and
        // then failed on the backup.
        if (!present || present == _lastGood || present == replacement)
            return;
    } catch (const base::Error&) {
        // Unreadable, and so nothing that we may overwrite.
    }
    if (!setAside(_file, "displaced"))
        throw base::Error("{} is not this run's and cannot be set aside", _file.string());
    base::log::warning("{} was changed from outside and is set aside: is the game running twice?", _file.string());
}

/// A run that was killed while saving leaves its temporary file behind: that of the file, of its copy, or of what it
/// keeps as "NAME.REASON-N".
void LocalStore::removeLeftovers() const {
    const std::string name = _file.filename().string();
    std::error_code ignored;
    for (const fs::path& path : fs::directory_iterator(_file.parent_path(), ignored)) {
        const std::string stem = path.stem().string();
        // The dot keeps files apart whose names merely begin alike: for "a.dat", "a.dat.bak.tmp-1"
        // matches but "a.data.tmp-1" does not.
        if (stem == name || stem.starts_with(name + '.'))
            if (path.extension().string().starts_with(".tmp-"))
                fs::remove(path, ignored);
    }
}

void LocalStore::writeLoop() {
    std::unique_lock lock(_mutex);
    for (bool closing = false; !closing;) {
        _changed.wait(lock, [this] { return _pending || _closing; });
        std::optional<Write> next = std::exchange(_pending, std::nullopt);
        if (!next) {
            // Closing, with a last try at what could not be written.
            closing = true;
            next = std::exchange(_unwritten, std::nullopt);
            if (!next)
                return;
        }
        // Set before the lock is released, so waitForFlush cannot see an idle moment in between.
        // The lock is not held during the write, so flush never waits for the disk.
        _writing = true;
        lock.unlock();
        write(std::move(*next));
        lock.lock();
        _writing = false;
        _changed.notify_all();
    }
}

void LocalStore::write(Write next) {
    // This write replaces one that failed, and must leave the copy that that one asked for.
    if (_unwritten && _unwritten->copy == Copy::Same)
        next.copy = Copy::Same;
    _unwritten.reset();
    // Equal bytes are not written again, except for Copy::Same, since the backup may still hold
    // older contents.
    if (_fileIsCurrent && next.bytes == _lastGood && next.copy == Copy::Previous) {
        _failing = false;
        return;
    }
    try {
        keepForeignFile(next.bytes);
        keepOpened();
        // The backup takes the previous contents before the file changes: after writes A, B and C
        // the file holds C and the backup B. If the file was not current, the last good bytes came
        // from the backup itself or do not exist.
        if (_fileIsCurrent && next.copy == Copy::Previous)
            base::writeFileAtomically(_backup, _lastGood);
        base::writeFileAtomically(_file, next.bytes);
        // The file first: a run that ends in between leaves the old copy, which is read only if the file is damaged.
        if (next.copy == Copy::Same)
            base::writeFileAtomically(_backup, next.bytes);
        // Moved only after the last write that can throw, as the handler below still needs the
        // bytes.
        _lastGood = std::move(next.bytes);
        _fileIsCurrent = true;
        _failing = false;
        std::error_code ignored;
        // The mark goes only once a readable file is in place; until then each new run has to tell
        // of the loss.
        if (std::exchange(_marked, false))
            fs::remove(_unreadableMark, ignored);
    } catch (const base::Error& error) {
        base::log::error("save flush error: {}", error.what());
        _unwritten = std::move(next);
        _failing = true;
    }
}

} // namespace progress
