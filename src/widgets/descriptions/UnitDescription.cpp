/*
 * Words a unit's figures by combining three sources: the unit tables, the text resources and the
 * skills in the game state. The table entry is found once, in the constructor, while texts and
 * skills are fetched on each call. Skills pass through `skillValue`, which asks for the current
 * `net`, so `setIgnoreSkills` takes effect at the next call.
 */
#include "widgets/descriptions/UnitDescription.h"

#include "base/Error.h"
#include "data/Resources.h"
#include "progress/GameState.h"
#include "widgets/descriptions/NumberFormat.h"

#include <cmath>

namespace widgets {

using data::Resources;
using data::Skill;

namespace {

const data::UnitInfo& unitOf(std::string_view code) {
    const auto& units = Resources::getInstance().tables().units();
    const auto unit = units.find(code);
    if (unit == units.end())
        throw base::Error("There are no units #{}", code);
    return unit->second;
}

} // namespace

UnitDescription::UnitDescription(std::string_view code, int net) : _unit(unitOf(code)), _unitNet(net) {}

std::string UnitDescription::unitname() const {
    return Resources::getText(_unit.code + "NAME");
}

std::string UnitDescription::getWeaponClass() const {
    return Resources::getText(_unit.code + "CLASS");
}

// An index beyond the unit's weapons makes `at` throw, here and in the other weapon getters.
std::string UnitDescription::getWeaponName(std::size_t weapon) const {
    return Resources::getText(_unit.weapons.at(weapon)->code + "NAME");
}

std::string UnitDescription::getWeaponDesc(std::size_t weapon) const {
    return Resources::getText(_unit.weapons.at(weapon)->code + "DESC");
}

std::string UnitDescription::getWeaponPrepareTime(std::size_t weapon) const {
    return formatNumber(_unit.weapons.at(weapon)->prepareTime * factor(Skill::Reload), 2);
}

std::string UnitDescription::getWeaponDamage(std::size_t weapon) const {
    return formatNumber(_unit.weapons.at(weapon)->damage * factor(Skill::Dmg), 1);
}

std::string UnitDescription::getAimTime(std::size_t weapon) const {
    const auto [shortest, longest] = _unit.weapons.at(weapon)->aimTime;
    // This skill is a percentage to take off, so 0 already means no change and `factor` would not
    // fit. With a value of 20, aim times of 1.5 and 3 read "1.2 - 2.4".
    const double share = (100 - skillValue(Skill::AimTime)) / 100;
    return formatNumber(shortest * share, 2) + " - " + formatNumber(longest * share, 2);
}

std::string UnitDescription::getUnitHP() const {
    // 130 points with a factor of 1.25 make 162.5, shown as "163".
    return plainNumber(std::round(_unit.hp * factor(Skill::Hp)));
}

double UnitDescription::factor(Skill skill) const {
    const double value = skillValue(skill);
    // The other skills are multipliers, and a plain 0 would wipe the figure out.
    return value != 0 ? value : 1;
}

double UnitDescription::skillValue(Skill skill) const {
    return progress::GameState::getInstance().getSkill(skill, net());
}

} // namespace widgets
