/*
 * Loads the game tables and checks that rows point to each other, that a damaged row is reported
 * by file and key, and that the texts a player can meet exist. Damage is made by laying small JSON
 * patches over the tables. Many expected values and codes belong to the shipped data, so a change
 * of balance there may need a change here.
 */
#include "base/Error.h"
#include "data/GlobalVars.h"
#include "data/JsonReader.h"
#include "data/Resources.h"
#include "support/headless/TestTables.h"

#include <gmock/gmock.h>

namespace data {
namespace {

TEST(Tables, RowsAreLinkedAndDefaultsApplied) {
    const Tables tables;
    const LocationInfo& rifleman = tables.getLocationInfo(100);
    EXPECT_EQ(rifleman.cost, 50);
    // The addresses are compared: a location links to the row in the unit table itself, not to a
    // copy of it.
    EXPECT_EQ(rifleman.unit, &tables.getUnitInfo("UsaM16_L1"));
    EXPECT_EQ(rifleman.unit->weapons.front()->projectile->code, "Bullet556");
    EXPECT_EQ(tables.getWeaponInfo("M220_L3").armorPiercing(), 0.55) << "taken from its projectile";
    EXPECT_EQ(tables.getUnitInfo("TerroristTruck").spawn->unit->code, "TerroristRebel");
    EXPECT_EQ(tables.projectiles().size(), 28U);
    EXPECT_EQ(tables.findSkill("SPAWNTIME", 2)->value, 0.85);
    // A skill that is not found gives a null pointer, which callers have to check, while an
    // unknown unit code throws.
    EXPECT_EQ(tables.findSkill("QUEUE", 2), nullptr);
    EXPECT_THROW((void)tables.getUnitInfo("Nobody"), base::Error);
}

TEST(Tables, ABadRowGetsOneErrorThatNamesFileAndKey) {
    // A patch names only what it changes, and a null makes the field or row count as missing. An
    // error is reported where the rule is broken, which may be another row: a TerroristRebel with
    // speed 0 is refused at TerroristTruck.SPAWN.UNIT, because the truck is what spawns it. Some
    // whole rows, such as UsaSu25, X29 and L330, are required too.
    const std::pair<support::TablePatches, const char*> cases[] = {
        {{.units = R"({"TerroristATV": {"HP": null}})"}, "units.json: TerroristATV.HP: required"},
        {{.units = R"({"TerroristATV": {"HP": 1}})"}, "units.json: TerroristATV.HP: expected"},
        {{.units = R"({"TerroristATV": {"TYPE": "Horse"}})"}, "units.json: TerroristATV.TYPE: expected one of"},
        {{.units = R"({"TerroristATV": {"WEAPON": ["Bow"]}})"}, "units.json: TerroristATV.WEAPON[0]: expected"},
        {{.units = R"({"TerroristATV": {"WGUN": 1}})"}, "units.json: TerroristATV.WGUN: a turret needs"},
        {{.units = R"({"TerroristATV": {"GRAPHICS": {"_body": null}}})"}, "units.json: TerroristATV.GRAPHICS._body"},
        {{.units = R"({"TerroristRebel": {"SPEED": 0}})"}, "units.json: TerroristTruck.SPAWN.UNIT: expected"},
        {{.units = R"({"UsaSu25": null})"}, "units.json: UsaSu25: required"},
        {{.weapons = R"({"X29": null})"}, "weapons.json: X29: required"},
        {{.weapons = R"({"M16": {"CLASS": "Guided"}})"}, "weapons.json: M16.PROJECTILE.PROJCODE: expected"},
        {{.weapons = R"({"M16": {"PROJECTILE": {"PROJSPEED": 0}}})"}, "weapons.json: M16.PROJECTILE.PROJSPEED"},
        {{.weapons = R"({"M16": {"FIRERATE": 0}})"}, "weapons.json: M16.FIRERATE: expected"},
        {{.weapons = R"({"M16": {"QUEUE": {"_max": 1}}})"}, "weapons.json: M16.QUEUE._max: expected"},
        {{.locations = R"({"L330": null})"}, "locations.json: L330: required"},
        {{.globalSkills = R"({"setting1": {"net1": {"DMG": {"_pos": 1}}}})"},
         "globalskills.json: setting1.net1.DMG._order"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { return support::patchedTables(each.first); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(each.second)));
}

// Gathers the text keys by the same naming scheme that the tables' codes imply, then looks up each
// one in each locale. A new kind of text needs its key added here, or its absence goes unnoticed.
TEST(Tables, WhateverThePlayerMeetsHasItsTextsInBothLanguages) {
    const GlobalVars globals;
    const Resources resources;
    const Tables& tables = resources.tables();
    std::vector<std::string> keys;
    for (const auto& [code, unit] : tables.units()) {
        if (unit.defaultSide != Side::Attacker)
            continue;
        keys.push_back(code + "NAME");
        if (!unit.weapons.empty())
            keys.push_back(unit.weapons.front()->code + "NAME");
        // A unit that carries others or has special skills needs a description. The second wording
        // is for carriers whose capacity equals their count; the spawn is tested first because it
        // may be empty.
        if (unit.spawn || !unit.specialSkills.empty())
            keys.push_back(code + (unit.spawn && unit.spawn->capacity == unit.spawn->count ? "SPECDESC2" : "SPECDESC"));
    }
    for (const int item : ITEM_CODES) {
        const UnitInfo& unit = *tables.getLocationInfo(item).unit;
        keys.insert(keys.end(), {unit.code + "NAME", unit.code + "CLASS"});
        // Recon items are left out, so no weapon is looked up for them; front() on an empty list
        // would be undefined.
        if (lineOf(item) != NET_RECON)
            keys.insert(keys.end(), {unit.weapons.front()->code + "NAME", unit.weapons.front()->code + "DESC"});
    }
    for (const SkillInfo& skill : tables.getGlobalSkills())
        keys.push_back("HINT" + skill.name + "_" + std::to_string(skill.net));
    // A missing text is no error: getText then returns the unknownString of the key, so being
    // different from that is the proof that the text exists.
    for (const std::string& key : keys)
        for (const Locale locale : AVAILABLE_LOCALES)
            EXPECT_NE(Resources::getText(key, locale), Resources::unknownString(key));
}

} // namespace
} // namespace data
