/*
 * Compares the package's descriptor with the stored one, fetches the archive when they name
 * different addresses, and installs it on a background task. The constructor starts the transfer,
 * its signals update the counters, and the finished signal hands the bytes to install(), which
 * unpacks, checks and swaps folders. UnpackedArchive tracks which unpacked files are still wanted
 * and falls back to the package for the rest. Callers poll synced() and the progress methods;
 * failures end in the log, not in an exception to them.
 */
#include "services/archive/AssetDownload.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/WorkerPool.h"
#include "data/AssetManager.h"
#include "data/JsonReader.h"

#include <cmath>

namespace services {
namespace {

namespace fs = std::filesystem;

// Lies inside FOLDER_KEY, so removing or replacing that folder also removes or replaces the stored
// descriptor.
constexpr const char* DESCRIPTOR_KEY = "assets/external.json";
constexpr const char* FOLDER_KEY = "assets";
constexpr const char* STAGING_KEY = "assets.partial";

constexpr std::size_t MAX_ARCHIVE_SIZE = 128U << 20U;
/// The title waits for the download, so a server that sends a byte now and then, never standing still long enough to
/// be dropped, must not hold it for long. What has not come by then is fetched again at a later start.
constexpr auto TIMEOUT = std::chrono::seconds(30);

/// Empty for a descriptor that is missing or damaged.
std::string urlIn(const fs::path& descriptor) {
    try {
        const auto bytes = base::readFile(descriptor);
        return bytes ? data::JsonReader::parse(base::asText(*bytes), DESCRIPTOR_KEY)["url"].text() : "";
    } catch (const base::Error&) {
        return "";
    }
}

// A folder that is absent or cannot be removed raises no error, so this can also be used for
// clearing up after a failure.
void removeFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// Rounds to the nearest whole number, halves upwards: 1536 bytes are 1.5 and show as 2.
long kilobytes(std::size_t bytes) {
    return std::lround(static_cast<double>(bytes) / 1024);
}

} // namespace

UnpackedArchive::UnpackedArchive(fs::path folder, const data::AssetManager& assets)
    : _folder(std::move(folder)), _assets(assets) {}

/// Below the folder, a key loses the folder's own name.
void UnpackedArchive::add(const std::string& key, base::ByteView content) {
    // With the key "assets/maps/a.json" the file goes to "maps/a.json" below the folder, so that
    // renaming the folder to "assets" puts it where its key says.
    base::writeFileAtomically(_folder / fs::path(key).lexically_relative(FOLDER_KEY), content);
    _keys.insert(key);
}

std::vector<std::string> UnpackedArchive::keys() const {
    return {_keys.begin(), _keys.end()};
}

std::optional<base::Bytes> UnpackedArchive::read(std::string_view key) const {
    return brings(key) ? base::readFile(_folder / fs::path(key).lexically_relative(FOLDER_KEY)) : packaged(key);
}

std::optional<base::Bytes> UnpackedArchive::packaged(std::string_view key) const {
    return base::readFile(_assets.packagePath(key));
}

void UnpackedArchive::leaveOut(std::string_view key, std::string_view reason) {
    const auto entry = _keys.find(key);
    if (entry == _keys.end())
        return;
    base::log::warning("the asset archive's {} is left out, and the packaged copy serves: {}", key, reason);
    std::error_code ignored;
    fs::remove(_folder / fs::path(*entry).lexically_relative(FOLDER_KEY), ignored);
    // Comes last, since the entry still supplies the path for the removal above.
    _keys.erase(entry);
}

bool UnpackedArchive::keepIf(std::string_view key, const std::function<void(base::ByteView)>& check) {
    const auto content = read(key);
    // read() falls back to the package's copy, so brings() must be asked too; otherwise the check
    // could judge a file that is not the archive's.
    if (!brings(key) || !content)
        return false;
    try {
        check(*content);
        return true;
    } catch (const base::Error& error) {
        leaveOut(key, error.what());
        return false;
    }
}

AssetDownload::AssetDownload(const data::AssetManager& assets, HttpClient& http, FileCheck check, ZipLimits limits)
    : _assets(assets), _check(std::move(check)), _limits(limits),
      _descriptor(base::readFile(assets.packagePath(DESCRIPTOR_KEY))) {
    if (!enabled())
        return;
    const std::string url = urlIn(assets.packagePath(DESCRIPTOR_KEY));
    if (url.empty())
        base::log::warning("{} names no archive", DESCRIPTOR_KEY);
    else if (url != urlIn(assets.storagePath(DESCRIPTOR_KEY)))
        fetch(http, url);
}

void AssetDownload::fetch(HttpClient& http, const std::string& url) {
    // The old copy goes before the transfer begins, and its descriptor with it. If the download
    // then fails, the next start finds no stored address and tries again. The staging folder may
    // hold remains of an interrupted run, which must not mix with the new files.
    removeFolder(_assets.storagePath(FOLDER_KEY));
    removeFolder(_assets.storagePath(STAGING_KEY));
    _fetching = true;

    HttpClient::Transfer& transfer = http.send({.url = url, .maxAnswerSize = MAX_ARCHIVE_SIZE, .timeout = TIMEOUT});
    _connections += transfer.progress.connect([this](std::size_t loaded, std::size_t total) {
        _bytesLoaded = loaded;
        _bytesTotal = total;
    });
    _connections += transfer.finished.connect([this](const HttpAnswer& archive) {
        _fetching = false;
        // The lambda owns a copy of the bytes, because the answer is only lent to this handler
        // while the task runs on. The future is set in the same handler that clears the flag, so a
        // caller on this thread never sees synced() true in between.
        if (archive)
            _installing = std::async(std::launch::async, [this, bytes = *archive] { install(bytes); });
        else
            base::log::warning("the asset archive could not be fetched; going on with the packaged files");
    });
}

// Runs on the background task. The live folder is not touched until unpacking, checking and
// writing the descriptor have all succeeded; an exception before that costs only the staging
// folder.
void AssetDownload::install(base::ByteView archive) const {
    const fs::path staging = _assets.storagePath(STAGING_KEY);
    try {
        UnpackedArchive files(staging, _assets);
        readZip(
            archive,
            [&](const std::string& name, base::ByteView content) {
                files.add(fmt::format("{}/{}", FOLDER_KEY, name), content);
            },
            _limits);
        if (_check)
            _check(files);
        // Written after the check and straight into the staging root, where the rename turns it
        // into "assets/external.json". Its address is what the next start compares, so it must not
        // be stored without the files.
        base::writeFileAtomically(staging / fs::path(DESCRIPTOR_KEY).filename(), *_descriptor);
        // A folder cannot be renamed onto one that has content, so the place is cleared first.
        removeFolder(_assets.storagePath(FOLDER_KEY));
        fs::rename(staging, _assets.storagePath(FOLDER_KEY));
    } catch (const std::exception& error) {
        // Filesystem errors end here as well as our own. Nothing in this code calls get() on the
        // future, so one that escaped would go unnoticed.
        base::log::warning("the asset archive was refused: {}", error.what());
        removeFolder(staging);
    }
}

bool AssetDownload::synced() const {
    // An invalid future means that no unpacking was started: nothing to fetch, or a failed
    // download.
    return !_fetching && (!_installing.valid() || base::isReady(_installing));
}

double AssetDownload::progress() const {
    // Also 1 while the archive is being unpacked, so a full bar does not mean synced().
    if (!_fetching)
        return 1;
    // The total stays 0 until the first progress signal, and for as long as it is unknown; the
    // test avoids dividing by it.
    return _bytesTotal == 0 ? 0 : static_cast<double>(_bytesLoaded) / static_cast<double>(_bytesTotal);
}

std::string AssetDownload::status() const {
    std::string status = "Downloading resources";
    if (_bytesTotal == 0)
        return status;
    return fmt::format("{}: {} KB / {} KB", status, kilobytes(_bytesLoaded), kilobytes(_bytesTotal));
}

} // namespace services
