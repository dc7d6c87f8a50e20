/*
 * Builds the five tables once and serves lookups on them. Each reader gets the finished table that
 * its rows point into: weapons need projectiles, units need weapons, locations need units; skills
 * stand alone. Nothing changes the containers afterwards, which keeps the pointers between rows
 * valid. The find methods answer null for a missing row, while the getters of a single row throw.
 */
#include "data/tables/Tables.h"

#include "data/EmbeddedFiles.h"
#include "data/tables/TableReaders.h"

#include <fmt/core.h>

#include <algorithm>

namespace data {

namespace {

constexpr const char* UNITS_FILE = "units.json";
constexpr const char* WEAPONS_FILE = "weapons.json";
constexpr const char* PROJECTILES_FILE = "projectiles.json";
constexpr const char* LOCATIONS_FILE = "locations.json";
constexpr const char* SKILLS_FILE = "globalskills.json";

/// The strikes name their units and weapons in code, so no other row vouches for them.
constexpr std::array STRIKE_WEAPONS{"B8V7", "X29", "M101A1", "MLRS"};
constexpr std::array STRIKE_UNITS{"UsaSu25", "UsaSu25R", "UsaM101A1"};

// The transparent comparison of ByCode lets a string_view search the map without building a
// string.
template <typename Row>
const Row& rowOf(const Tables::ByCode<Row>& table, std::string_view code, std::string_view file) {
    const auto row = table.find(code);
    if (row == table.end())
        throw DataError(fmt::format("{}: {}: required, but missing", file, code));
    return row->second;
}

} // namespace

TableTexts TableTexts::embedded() {
    return {.units = embeddedFile(UNITS_FILE),
            .weapons = embeddedFile(WEAPONS_FILE),
            .projectiles = embeddedFile(PROJECTILES_FILE),
            .locations = embeddedFile(LOCATIONS_FILE),
            .globalSkills = embeddedFile(SKILLS_FILE)};
}

// Construction follows the order of the members in the class, not of this list, so _projectiles,
// _weapons, _units and _locations must stay declared in that order.
Tables::Tables(const TableTexts& texts)
    : _projectiles(readProjectiles(JsonReader::parse(texts.projectiles, PROJECTILES_FILE))),
      _weapons(readWeapons(JsonReader::parse(texts.weapons, WEAPONS_FILE), _projectiles)),
      _units(readUnits(JsonReader::parse(texts.units, UNITS_FILE), _weapons)),
      _locations(readLocations(JsonReader::parse(texts.locations, LOCATIONS_FILE), _units)),
      _skills(readSkills(JsonReader::parse(texts.globalSkills, SKILLS_FILE))) {
    // The row itself is not needed; the lookup is made for its exception, so that a missing strike
    // unit shows while loading.
    for (const char* code : STRIKE_UNITS)
        rowOf(_units, code, UNITS_FILE);
    for (const char* code : STRIKE_WEAPONS)
        if (getWeaponInfo(code).kind == WeaponKind::Detector)
            throw DataError(fmt::format("{}: {}.CLASS: a strike cannot use a detector", WEAPONS_FILE, code));
}

const LocationInfo* Tables::findLocation(int item) const {
    const auto row = std::ranges::find(_locations, item, &LocationInfo::item);
    return row == _locations.end() ? nullptr : &*row;
}

const SkillInfo* Tables::findSkill(std::string_view name, int net) const {
    // Only the given net is searched, so the same name in another net does not match.
    const auto skills = getNetInfo(net);
    const auto skill = std::ranges::find(skills, name, &SkillInfo::name);
    return skill == skills.end() ? nullptr : &*skill;
}

const UnitInfo& Tables::getUnitInfo(std::string_view code) const {
    return rowOf(_units, code, UNITS_FILE);
}

const WeaponInfo& Tables::getWeaponInfo(std::string_view code) const {
    return rowOf(_weapons, code, WEAPONS_FILE);
}

const ProjectileInfo& Tables::getProjectileInfo(std::string_view code) const {
    return rowOf(_projectiles, code, PROJECTILES_FILE);
}

const LocationInfo& Tables::getLocationInfo(int item) const {
    if (const LocationInfo* row = findLocation(item))
        return *row;
    throw DataError(fmt::format("{}: L{}: no such item", LOCATIONS_FILE, item));
}

// Both binary searches need _skills sorted by net, as readSkills leaves it. A net without skills,
// such as 0, gives an empty span.
std::span<const SkillInfo> Tables::getNetInfo(int net) const {
    return {std::ranges::lower_bound(_skills, net, {}, &SkillInfo::net),
            std::ranges::upper_bound(_skills, net, {}, &SkillInfo::net)};
}

} // namespace data
