#pragma once

#include "base/Bytes.h"
#include "base/Service.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace data {

/// Hides where a file lies: in the read-only package, or in private storage, which holds the caches and what a
/// downloaded archive brought.
///
/// A key is a relative path such as "assets/atlas1.json". The first that exists is taken of: the package's "assets/"
/// followed by the key, private storage at the key, the package at the key. A key that would leave those folders
/// throws `base::Error`, as does a failure of the file system. Safe to use from any thread.
class AssetManager : public base::Service<AssetManager> {
public:
    AssetManager(std::filesystem::path packageDirectory, std::filesystem::path storageDirectory);

    /// Where the package lies for the running program, both in the build tree and when installed.
    [[nodiscard]] static std::filesystem::path defaultPackageDirectory();

    /// The full path of the file or folder, if any place holds it.
    [[nodiscard]] std::optional<std::filesystem::path> locate(std::string_view key) const;

    /// The file's content, if any place holds it. With `compressed` it is inflated as raw deflate.
    [[nodiscard]] std::optional<base::Bytes> getAsset(std::string_view key, bool compressed = false) const;
    [[nodiscard]] static std::optional<base::Bytes> getAssetbyPath(const std::filesystem::path& path,
                                                                   bool compressed = false);
    /// For a file that the game cannot do without: a missing one throws.
    [[nodiscard]] base::Bytes require(std::string_view key) const;
    /// Hands the file to `parse`, which throws `base::Error` for content that it cannot take. A copy in private
    /// storage that fails, such as one that an archive brought, is set aside, and the package's copy is parsed in its
    /// place. What `parse` returns is returned.
    template <class Parse>
    auto read(std::string_view key, Parse&& parse) const {
        std::optional<decltype(parse(base::ByteView{}))> result;
        readChecked(key, [&](base::ByteView bytes) { result.emplace(parse(bytes)); });
        return std::move(*result);
    }

    /// For a file that failed to load: when what the lookup finds is a copy in private storage, and the package has one
    /// too, the stored copy is set aside, so that the package's serves from now on. False when nothing was set aside.
    bool giveWay(std::string_view key, std::string_view reason) const;

    /// The full paths of a folder's entries, sorted.
    [[nodiscard]] std::vector<std::filesystem::path> readDir(std::string_view key) const;

    [[nodiscard]] bool cached(std::string_view key) const;
    /// Writes to private storage, all or nothing, as raw deflate unless told otherwise.
    void cache(std::string_view key, base::ByteView bytes, bool compress = true) const;
    void copyTo(std::string_view key, base::ByteView bytes) const { cache(key, bytes, false); }
    /// Deletes the copy in private storage of a file that the package holds too.
    void clearDuplicate(std::string_view key) const;

    /// For what nothing in private storage may replace, such as the resource library.
    [[nodiscard]] std::filesystem::path packagePath(std::string_view key) const;
    [[nodiscard]] std::filesystem::path storagePath(std::string_view key) const;

    /// Where stored files that failed to load are kept.
    static constexpr const char* SET_ASIDE_FOLDER = "set-aside";

private:
    void readChecked(std::string_view key, const std::function<void(base::ByteView)>& use) const;
    void setAside(std::string_view key) const;

    std::filesystem::path _package;
    std::filesystem::path _storage;
};

} // namespace data
