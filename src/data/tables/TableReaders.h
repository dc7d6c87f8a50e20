#pragma once

#include "data/JsonReader.h"
#include "data/tables/Tables.h"

/// The file formats of the tables. Each reader links its rows to the table that was read before it.
namespace data {

/// No distance, time, price or amount of a table or level comes near this; the cap keeps all arithmetic finite.
inline constexpr int MAX_QUANTITY = 1'000'000;

/// A number from 0 to MAX_QUANTITY.
[[nodiscard]] double readQuantity(const JsonReader& value);
[[nodiscard]] double readQuantityOr(const JsonReader& record, std::string_view key, double fallback);
[[nodiscard]] int readAmountOr(const JsonReader& record, std::string_view key, int fallback);

/// The row whose code is the given text.
template <typename Row>
[[nodiscard]] const Row& readReference(const JsonReader& code, const Tables::ByCode<Row>& table,
                                       std::string_view what) {
    const auto row = table.find(code.text());
    if (row == table.end())
        code.expected(what);
    return row->second;
}

[[nodiscard]] Tables::ByCode<ProjectileInfo> readProjectiles(const JsonReader& table);
[[nodiscard]] Tables::ByCode<WeaponInfo> readWeapons(const JsonReader& table,
                                                     const Tables::ByCode<ProjectileInfo>& projectiles);
[[nodiscard]] Tables::ByCode<UnitInfo> readUnits(const JsonReader& table, const Tables::ByCode<WeaponInfo>& weapons);
[[nodiscard]] std::vector<LocationInfo> readLocations(const JsonReader& table, const Tables::ByCode<UnitInfo>& units);
[[nodiscard]] std::vector<SkillInfo> readSkills(const JsonReader& table);

} // namespace data
