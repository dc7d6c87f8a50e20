#pragma once

#include "data/tables/Tables.h"

#include <memory>

namespace support {

/// JSON merge patches, one for each table that a test changes; null removes a key.
struct TablePatches {
    std::string_view units = "{}";
    std::string_view weapons = "{}";
    std::string_view locations = "{}";
    std::string_view globalSkills = "{}";
};

[[nodiscard]] std::string patched(std::string_view json, std::string_view patch);

/// The game's tables with the patches applied. Throws what reading them throws.
[[nodiscard]] std::unique_ptr<data::Tables> patchedTables(const TablePatches& patches);

/// The game's tables and, beside them, rows with round numbers that no tuning moves; see TestTables.cpp.
[[nodiscard]] const data::Tables& testTables();

} // namespace support
