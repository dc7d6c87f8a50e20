#pragma once

#include "services/archive/ZipReader.h"
#include "services/http/HttpClient.h"

#include <future>

namespace data {
class AssetManager;
}

namespace services {

/// Brings the optional archive that the package's "assets/external.json" names into private storage.
///
/// The archive is unpacked beside its place and moved there in one step, its descriptor with it, so the game sees
/// all of it or none. After any failure the game goes on with its packaged files, and the next start tries again.
/// Each file is checked before it is unpacked: one that the game could not load is left out, and the package's copy
/// serves in its place.
class AssetDownload {
public:
    /// Throws `base::Error` for a file, by its asset key, that the game could not load.
    using FileCheck = std::function<void(const std::string& key, base::ByteView content)>;

    /// Starts the download, unless the stored copy is current.
    AssetDownload(const data::AssetManager& assets, HttpClient& http, FileCheck check = {}, ZipLimits limits = {});

    /// The package names an archive.
    [[nodiscard]] bool enabled() const { return _descriptor.has_value(); }
    /// There is nothing more to wait for, whatever the outcome.
    [[nodiscard]] bool synced() const;

    /// For the start-up screen: 0 to 1, and a line of text.
    [[nodiscard]] double progress() const;
    [[nodiscard]] std::string status() const;

private:
    void fetch(HttpClient& http, const std::string& url);
    void install(base::ByteView archive) const;

    const data::AssetManager& _assets;
    FileCheck _check;
    ZipLimits _limits;
    std::optional<base::Bytes> _descriptor;
    bool _fetching = false;
    std::size_t _bytesLoaded = 0;
    std::size_t _bytesTotal = 0;
    base::Connections _connections;
    /// Last, so that the unpacking is waited for before anything that it uses goes.
    std::future<void> _installing;
};

} // namespace services
