/*
 * Builds the tables that tests run on by laying JSON merge patches over the game's embedded ones.
 * The test rows go through two merges: `completed` first fills each short row up from a common
 * one, and `patchedTables` then merges the full rows into the game's own table. `testTables` ties
 * both together and keeps the result for the whole process.
 */
#include "support/headless/TestTables.h"

#include <nlohmann/json.hpp>

namespace support {

namespace {

using Json = nlohmann::ordered_json;

/// Each row lists only what sets it apart from the common one.
constexpr const char* COMMON_UNIT =
    R"({"TYPE": "TerroristInfantry", "DEFAULTSIDE": "ATTACKER", "HP": 100, "ARMOR": 0, "BONUS": 5, "GUARDPOINTS": 1,
        "WEAPON": []})";
// An empty row is exactly the common unit. "Walker" ends up with HP 65 and SPEED 2 and takes the
// rest, such as BONUS 5, from the common row.
constexpr const char* UNITS = R"({
    "Dummy": {},
    "Walker": {"HP": 65, "SPEED": 2},
    "Hidden": {"VISIBILITY": 0.5},
    "Plated": {"TYPE": "TerroristTank", "ARMOR": 0.008, "BOSS": 1},
    "Fortress": {"ARMOR": 2},
    "Villager": {"DEFAULTSIDE": "CIVIL", "SPEED": 2},
    "Stranger": {"DEFAULTSIDE": "UNKNOWN", "SPEED": 2},
    "TerroristTargetMale": {},
    "Car": {"TYPE": "TerroristVehicle", "HP": 300, "SPEED": 6, "COLLISION": {"_bow": 2, "_stern": 2, "_width": 2}},
    "Cart": {"TYPE": "TerroristVehicle", "SPEED": 1, "COLLISION": {"_bow": 2, "_stern": 2, "_width": 2}},
    "Bus": {"TYPE": "TerroristVehicle", "SPEED": 1, "SPAWN": {"UNIT": "Walker", "CAPACITY": 4, "_count": 2, "_delay": 1,
                                                           "_interval": 10, "SPAWNRELATIVEHP": 0.5}},
    "Mechanic": {"TYPE": "TerroristVehicle", "SPEED": 6, "SPECIALSKILL": ["RepairTech"]},
    "Chopper": {"TYPE": "Helicopter", "SPEED": 5},
    "Gunman": {"SPEED": 2, "WEAPON": ["Rifle"]},
    "Guard": {"TYPE": "UsaInfantry", "DEFAULTSIDE": "DEFENDER", "SKILLS": 1},
    "Spotter": {"TYPE": "UsaInteligence", "DEFAULTSIDE": "DEFENDER", "SKILLS": 3, "IGNOREINVISIBILITY": 1,
                "WEAPON": ["Glass"]}
})";

constexpr const char* COMMON_WEAPON =
    R"({"CLASS": "Direct", "PROJECTILE": {"PROJCODE": "Bullet556", "PROJSPEED": 100}, "RANGE": 20, "PREPTIME": 2,
        "QUEUE": {"_min": 1, "_max": 1}, "AIMTIME": {"_min": 0, "_max": 0}, "FIRERATE": 10, "DMG": 10,
        "UNITSATTACK": "", "GRAPHICS": {}})";
// Nested objects merge key by key: "Cannon" changes PROJCODE but keeps PROJSPEED 100. A null
// removes the key, so "Glass" ends up with no PROJECTILE at all.
constexpr const char* WEAPONS = R"({
    "Rifle": {"QUEUE": {"_min": 3, "_max": 3}, "AIMTIME": {"_min": 0.5, "_max": 0.5}, "DELAYCOMPENSATION": 1},
    "Chaingun": {"QUEUE": {"_min": 7, "_max": 10}, "FIRERATE": 13.75, "AIMIFLOST": 1},
    "Turret": {"GRAPHICS": {"ROTSPEED": 1}, "AIMTIME": {"_min": 60, "_max": 60}},
    "Cannon": {"PROJECTILE": {"PROJCODE": "M101A1"}, "DMG": 1000},
    "Lobber": {"CLASS": "Indirect", "PROJECTILE": {"PROJCODE": "M888", "PROJSPEED": 0}},
    "Mortar": {"CLASS": "Indirect", "PROJECTILE": {"PROJCODE": "M888", "PROJSPEED": 25}},
    "Missile": {"CLASS": "Guided", "PROJECTILE": {"PROJCODE": "BGM71_L3", "PROJSPEED": 40}},
    "Diver": {"CLASS": "Guided", "PROJECTILE": {"PROJCODE": "JavelinRocket", "PROJSPEED": 40}},
    "Battery": {"CLASS": "Air", "PROJECTILE": {"PROJCODE": "M982"}, "DELAY": 2, "PREPTIME": 9},
    "Flak": {"AARANGE": 50},
    "Glass": {"CLASS": "Detector", "PROJECTILE": null, "PREPTIME": 1, "VISMULT": 2, "VISTIME": 5, "VULNERABILITY": 1.5}
})";

/// Skills that the rules know and the game does not sell.
constexpr const char* SKILLS = R"({"setting1": {"net1": {
    "STUNCHANCE": {"_val": 100, "_cost": 1, "_dim": "%", "_pos": 1, "_order": 2}}, "net6": {
    "MONEYBACK": {"_val": 10, "_cost": 1, "_dim": "%", "_pos": 1, "_order": 2},
    "GIFT": {"_val": 0.5, "_cost": 1, "_dim": "koef", "_pos": 2, "_order": 2}}}})";

// The common row is the document and the test's row is the patch, so the row's own values win.
// Swapped, the common values would overwrite them.
std::string completed(std::string_view rows, std::string_view common) {
    Json table = Json::parse(rows);
    for (Json& row : table)
        row = Json::parse(patched(common, row.dump()));
    return table.dump();
}

} // namespace

// Follows the rules of a JSON merge patch: objects merge, null deletes a key, and anything else,
// arrays included, replaces the old value whole. Both texts must be valid JSON, or parsing throws.
// Keys keep their order, with new ones added at the end.
std::string patched(std::string_view json, std::string_view patch) {
    Json document = Json::parse(json);
    document.merge_patch(Json::parse(patch));
    return document.dump();
}

// Rows with new names join the game's rows, while a row whose name the game already uses is merged
// into that one, and keys it does not mention survive. Projectiles are passed on unpatched.
std::unique_ptr<data::Tables> patchedTables(const TablePatches& patches) {
    const auto game = data::TableTexts::embedded();
    return std::make_unique<data::Tables>(
        data::TableTexts{patched(game.units, patches.units), patched(game.weapons, patches.weapons), game.projectiles,
                         patched(game.locations, patches.locations), patched(game.globalSkills, patches.globalSkills)});
}

const data::Tables& testTables() {
    // Built on the first call and shared by later callers, which is why they get it as const. A
    // test that needs other values should make its own set with `patchedTables`.
    static const auto TABLES = patchedTables(
        {.units = completed(UNITS, COMMON_UNIT), .weapons = completed(WEAPONS, COMMON_WEAPON), .globalSkills = SKILLS});
    return *TABLES;
}

} // namespace support
