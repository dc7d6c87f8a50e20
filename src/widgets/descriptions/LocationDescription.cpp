/*
 * Adds to the unit's figures those that depend on the deploy-location item: its upgrade numeral
 * and its spawn time. The public constructor looks the item up and hands the table entry to the
 * private one, which derives the unit's code and the skill net from it. `describe` then gathers
 * the finished texts into rows.
 */
#include "widgets/descriptions/LocationDescription.h"

#include "data/Resources.h"
#include "widgets/descriptions/NumberFormat.h"

#include <array>

namespace widgets {

using data::Resources;

LocationDescription::LocationDescription(int locationCode)
    : LocationDescription(Resources::getInstance().tables().getLocationInfo(locationCode)) {}

// The base class is built before `_location` is set, so its arguments come from the parameter.
// Only a reference is kept, so the table entry must outlive this object.
LocationDescription::LocationDescription(const data::LocationInfo& location)
    : UnitDescription(location.unit->code, data::lineOf(location.item)), _location(location) {}

std::string_view LocationDescription::upgradeLevel() const {
    // After the second step a line forks into two branches of two steps each.
    constexpr std::array<std::string_view, 6> NUMERALS{"I", "II", "III", "IV", "III", "IV"};
    // Step 4, the first of the second branch, gives "III" again. A step outside 0 to 5 makes `at`
    // throw.
    return NUMERALS.at(static_cast<std::size_t>(data::stepOf(_location.item)));
}

std::string LocationDescription::getSpawntime() const {
    return formatNumber(_location.spawnTime * factor(data::Skill::SpawnTime), 2);
}

std::optional<Description> LocationDescription::describe() const {
    if (data::lineOf(_location.item) == data::NET_RECON)
        return std::nullopt;
    const std::string seconds = " " + Resources::getText("SEC");
    return Description{.unitname = unitname(),
                       .rows = {{"CLASS", getWeaponClass()},
                                {"WEAPON", getWeaponName()},
                                {"RELOAD", getWeaponPrepareTime() + seconds},
                                {"AIMTIME", getAimTime()},
                                {"SPAWNTIME", getSpawntime() + seconds},
                                {"DAMAGE", getWeaponDamage()},
                                {"HEALTH", getUnitHP()}},
                       .description = getWeaponDesc()};
}

} // namespace widgets
