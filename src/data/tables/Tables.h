#pragma once

#include "data/tables/LocationInfo.h"
#include "data/tables/Skills.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {

/// The JSON texts of the five tables.
struct TableTexts {
    std::string_view units;
    std::string_view weapons;
    std::string_view projectiles;
    std::string_view locations;
    std::string_view globalSkills;

    /// The tables compiled into the program.
    [[nodiscard]] static TableTexts embedded();
};

/// The game's numbers, parsed and checked once. Rows point at each other, so a lookup by code is only needed at the
/// edges, and every reference between rows is known to be good. Read-only, hence safe to share between threads.
class Tables {
public:
    template <typename Row>
    using ByCode = std::map<std::string, Row, std::less<>>;

    /// Throws DataError.
    explicit Tables(const TableTexts& texts = TableTexts::embedded());
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    /// Null when the table has no such row.
    [[nodiscard]] const LocationInfo* findLocation(int item) const;
    [[nodiscard]] const SkillInfo* findSkill(std::string_view name, int net) const;

    /// Throw base::Error when the table has no such row.
    [[nodiscard]] const UnitInfo& getUnitInfo(std::string_view code) const;
    [[nodiscard]] const WeaponInfo& getWeaponInfo(std::string_view code) const;
    [[nodiscard]] const ProjectileInfo& getProjectileInfo(std::string_view code) const;
    [[nodiscard]] const LocationInfo& getLocationInfo(int item) const;

    [[nodiscard]] const ByCode<UnitInfo>& units() const { return _units; }
    [[nodiscard]] const ByCode<WeaponInfo>& weapons() const { return _weapons; }
    [[nodiscard]] const ByCode<ProjectileInfo>& projectiles() const { return _projectiles; }

    /// The skills of "setting1", net by net, each net in the order of the table.
    [[nodiscard]] std::span<const SkillInfo> getGlobalSkills() const { return _skills; }
    [[nodiscard]] std::span<const SkillInfo> getNetInfo(int net) const;

private:
    ByCode<ProjectileInfo> _projectiles;
    ByCode<WeaponInfo> _weapons;
    ByCode<UnitInfo> _units;
    std::vector<LocationInfo> _locations;
    std::vector<SkillInfo> _skills;
};

} // namespace data
