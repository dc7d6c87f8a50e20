#pragma once

#include "support/headless/TemporaryDirectory.h"

#include <string_view>

namespace support {

/// The game's package as a tree of links, so that a test can take files away or replace them.
class PackageCopy {
public:
    PackageCopy();

    [[nodiscard]] const std::filesystem::path& path() const { return _folder.path(); }
    void remove(std::string_view key) const { std::filesystem::remove(path() / key); }
    void write(std::string_view key, std::string_view content) const;

private:
    TemporaryDirectory _folder;
};

} // namespace support
