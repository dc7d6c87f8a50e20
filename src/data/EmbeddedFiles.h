#pragma once

#include <span>
#include <string_view>

namespace data {

/// A file of assets/data, compiled into the program. Its name is relative to that folder.
struct EmbeddedFile {
    std::string_view name;
    std::string_view content;
};

[[nodiscard]] std::span<const EmbeddedFile> embeddedFiles();

/// The content of the file of that name. Throws `base::Error` when there is none.
[[nodiscard]] std::string_view embeddedFile(std::string_view name);

} // namespace data
