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

constexpr const char* DESCRIPTOR_KEY = "assets/external.json";
constexpr const char* FOLDER_KEY = "assets";
constexpr const char* STAGING_KEY = "assets.partial";

constexpr std::size_t MAX_ARCHIVE_SIZE = 128U << 20U;
constexpr auto TIMEOUT = std::chrono::minutes(10);

/// Empty for a descriptor that is missing or damaged.
std::string urlIn(const fs::path& descriptor) {
    try {
        const auto bytes = base::readFile(descriptor);
        return bytes ? data::JsonReader::parse(base::asText(*bytes), DESCRIPTOR_KEY)["url"].text() : "";
    } catch (const base::Error&) {
        return "";
    }
}

void removeFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

long kilobytes(std::size_t bytes) {
    return std::lround(static_cast<double>(bytes) / 1024);
}

} // namespace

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
        if (archive)
            _installing = std::async(std::launch::async, [this, bytes = *archive] { install(bytes); });
        else
            base::log::warning("the asset archive could not be fetched; going on with the packaged files");
    });
}

void AssetDownload::install(base::ByteView archive) const {
    const fs::path staging = _assets.storagePath(STAGING_KEY);
    const auto write = [&](const std::string& name, base::ByteView content) {
        base::writeFileAtomically(staging / name, content);
    };
    const auto unpack = [&](const std::string& name, base::ByteView content) {
        const std::string key = fmt::format("{}/{}", FOLDER_KEY, name);
        try {
            if (_check)
                _check(key, content);
        } catch (const base::Error& error) {
            base::log::warning("the asset archive's {} is left out, and the packaged copy serves: {}", key,
                               error.what());
            return;
        }
        write(name, content);
    };
    try {
        readZip(archive, unpack, _limits);
        write(fs::path(DESCRIPTOR_KEY).filename(), *_descriptor);
        removeFolder(_assets.storagePath(FOLDER_KEY));
        fs::rename(staging, _assets.storagePath(FOLDER_KEY));
    } catch (const std::exception& error) {
        base::log::warning("the asset archive was refused: {}", error.what());
        removeFolder(staging);
    }
}

bool AssetDownload::synced() const {
    return !_fetching && (!_installing.valid() || base::isReady(_installing));
}

double AssetDownload::progress() const {
    if (!_fetching)
        return 1;
    return _bytesTotal == 0 ? 0 : static_cast<double>(_bytesLoaded) / static_cast<double>(_bytesTotal);
}

std::string AssetDownload::status() const {
    std::string status = "Downloading resources";
    if (_bytesTotal == 0)
        return status;
    return fmt::format("{}: {} KB / {} KB", status, kilobytes(_bytesLoaded), kilobytes(_bytesTotal));
}

} // namespace services
