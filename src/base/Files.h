#pragma once

#include "base/Bytes.h"

#include <filesystem>
#include <optional>

namespace base {

constexpr std::size_t MAX_FILE_SIZE = 256U << 20U;

/// Nothing when there is no such regular file. Throws `Error` when there is one that is unreadable or too large.
[[nodiscard]] std::optional<Bytes> readFile(const std::filesystem::path& path, std::size_t maxSize = MAX_FILE_SIZE);

/// Replaces the file all or nothing, even across a power cut, creating its folders. Throws `Error`.
void writeFileAtomically(const std::filesystem::path& path, ByteView bytes);

/// True for a relative path that cannot name anything outside the folder it is appended to.
[[nodiscard]] bool isContainedPath(std::string_view path);

/// The folder of the running program.
[[nodiscard]] std::filesystem::path programDirectory();

} // namespace base
