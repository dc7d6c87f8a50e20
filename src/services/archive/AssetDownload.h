#pragma once

#include "services/archive/ZipReader.h"
#include "services/http/HttpClient.h"

#include <filesystem>
#include <future>
#include <set>

namespace data {
class AssetManager;
}

namespace services {

/// The files of a downloaded archive, unpacked beside their place, while they are checked.
class UnpackedArchive {
public:
    UnpackedArchive(std::filesystem::path folder, const data::AssetManager& assets);

    /// Adds a file, by its asset key.
    void add(const std::string& key, base::ByteView content);

    /// The asset keys of the archive's files that are still in, sorted.
    [[nodiscard]] std::vector<std::string> keys() const;
    [[nodiscard]] bool brings(std::string_view key) const { return _keys.contains(key); }
    /// A file as the game will find it once the archive is in place: the archive's copy, unless it has been left out,
    /// else the package's. None when neither holds it.
    [[nodiscard]] std::optional<base::Bytes> read(std::string_view key) const;
    /// The package's copy of a file, if it holds one.
    [[nodiscard]] std::optional<base::Bytes> packaged(std::string_view key) const;

    /// Takes the archive's copy out, so that the package's serves.
    void leaveOut(std::string_view key, std::string_view reason);
    /// Hands the archive's copy to `check`, and leaves it out when that throws `base::Error`. False when it is out.
    bool keepIf(std::string_view key, const std::function<void(base::ByteView)>& check);

private:
    std::filesystem::path _folder;
    const data::AssetManager& _assets;
    std::set<std::string, std::less<>> _keys;
};

/// Brings the optional archive that the package's "assets/external.json" names into private storage.
///
/// The archive is unpacked beside its place and moved there in one step, its descriptor with it, so the game sees
/// all of it or none. After any failure the game goes on with its packaged files, and the next start tries again; a
/// download that takes longer than half a minute fails, since the title waits for it.
/// The files are checked before they are moved in: one that the game could not load is left out, and the package's
/// copy serves in its place.
class AssetDownload {
public:
    /// Leaves out each file that the game could not load.
    using FileCheck = std::function<void(UnpackedArchive& files)>;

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
