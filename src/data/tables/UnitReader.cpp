/*
 * Reads units.json and locations.json into rows that point at weapons, passengers and deployed
 * units. readUnits makes two passes: readUnit first fills the units, taking the graphics before
 * the armament because the turret checks need the view, and readSpawn then links carriers to
 * passengers. readLocations works on the finished units. The pointers hold because the nodes of a
 * std::map stay put when others are added or the map is moved.
 */
#include "data/tables/TableReaders.h"

#include <fmt/core.h>

#include <algorithm>

namespace data {

namespace {

/// The least that still leaves one hit point on the easiest difficulty.
constexpr int MIN_HP = 2;
constexpr int MAX_PASSENGERS = 1000;
// Keeps each measure of a given footprint above zero; a unit without one leaves COLLISION out.
constexpr double MIN_FOOTPRINT = 0.01;

constexpr Word<UnitKind> UNIT_KINDS[] = {{"", UnitKind::Plain},
                                         {"UsaVehicle", UnitKind::UsaVehicle},
                                         {"UsaInfantry", UnitKind::UsaInfantry},
                                         {"UsaInteligence", UnitKind::UsaInteligence},
                                         {"Helicopter", UnitKind::Helicopter},
                                         {"TerroristTank", UnitKind::TerroristTank},
                                         {"TerroristInfantry", UnitKind::TerroristInfantry},
                                         {"TerroristVehicle", UnitKind::TerroristVehicle}};
constexpr Word<Side> SIDES[] = {
    {"DEFENDER", Side::Defender}, {"ATTACKER", Side::Attacker}, {"CIVIL", Side::Civil}, {"UNKNOWN", Side::Unknown}};
constexpr Word<SpecialSkillKind> SPECIAL_SKILLS[] = {{"RepairTech", SpecialSkillKind::RepairTech}};
constexpr Word<UnitViewKind> UNIT_VIEWS[] = {{"", UnitViewKind::None},
                                             {"UnitInfantryGeneric", UnitViewKind::UnitInfantryGeneric},
                                             {"UsaInfantry", UnitViewKind::UsaInfantry},
                                             {"UnitTechnicsGeneric", UnitViewKind::UnitTechnicsGeneric},
                                             {"UnitVehicleWithGunGeneric", UnitViewKind::UnitVehicleWithGunGeneric},
                                             {"SAU", UnitViewKind::SAU},
                                             {"JeepBS", UnitViewKind::JeepBS},
                                             {"MH6", UnitViewKind::MH6},
                                             {"MH6S", UnitViewKind::MH6S},
                                             {"AH1Z", UnitViewKind::AH1Z}};

// An unlisted word is no error here and gives None. Case counts: "Defender" does not match
// "DEFENDER".
Side readSide(const std::string& word) {
    const auto* const side = std::ranges::find(SIDES, word, &Word<Side>::first);
    return side == std::end(SIDES) ? Side::None : side->second;
}

ParticleInfo readParticles(const JsonReader& record) {
    return {.rate = readQuantity(record["_rate"]),
            .lifeSpan = readQuantity(record["_lifeSpan"]),
            .startFactor = readQuantity(record["_startf"]),
            .endFactor = readQuantity(record["_endf"])};
}

// The view must be set in graphics beforehand, as it decides whether a turret clip is read;
// UnitTechnicsGeneric goes without one.
void readVehicleGraphics(const JsonReader& record, UnitGraphics& graphics) {
    graphics.body = record["_body"].text();
    if (graphics.view != UnitViewKind::UnitTechnicsGeneric)
        graphics.turret = record["_turret"].text();
    graphics.explosion = record.textOr("_explosion", "");
    if (const auto dust = record.find("DUST"))
        graphics.dust = readParticles(*dust);
    // The particle fields sit in the SMOKE record itself, beside the class and the thresholds, so
    // the whole record goes to readParticles.
    if (const auto smoke = record.find("SMOKE"))
        graphics.smoke = {.particleClass = (*smoke)["_class"].text(),
                          .particles = readParticles(*smoke),
                          .minThreshold = (*smoke)["_minThreshold"].numberIn(0, 1),
                          .maxThreshold = (*smoke)["_maxThreshold"].numberIn(0, 1)};
}

UnitGraphics readGraphics(const JsonReader& row) {
    UnitGraphics graphics;
    // Without GRAPHICSTYPE the view stays None, and GRAPHICS is not read at all.
    if (const auto view = row.find("GRAPHICSTYPE"))
        graphics.view = view->choice(UNIT_VIEWS);
    switch (graphics.view) {
    case UnitViewKind::UnitInfantryGeneric:
        graphics.run = row["GRAPHICS"]["_run"].text();
        graphics.fire = row["GRAPHICS"]["_fire"].text();
        graphics.die = row["GRAPHICS"]["_die"].text();
        break;
    case UnitViewKind::UnitTechnicsGeneric:
    case UnitViewKind::UnitVehicleWithGunGeneric:
    case UnitViewKind::SAU: readVehicleGraphics(row["GRAPHICS"], graphics); break;
    default: break; // the other views fix their clips in code
    }
    // The motor sound does not depend on the view, so it is read after the switch, for units of
    // the default case too.
    if (const auto motor = row.find("MOTOR"))
        graphics.motor = {.soundId = (*motor)["_soundID"].text(),
                          .loop = motor->flagOr("_loop", false),
                          .volume = (*motor)["_volume"].numberIn(0, 1),
                          .randomStart = motor->flagOr("_randpos", false)};
    return graphics;
}

bool showsTurret(UnitViewKind view) {
    return view == UnitViewKind::UnitVehicleWithGunGeneric || view == UnitViewKind::SAU || view == UnitViewKind::JeepBS;
}

// Expects kind and graphics.view to be filled in, since the turret checks read them; a view still
// at None would pass unnoticed.
void readArmament(const JsonReader& row, const Tables::ByCode<WeaponInfo>& weapons, UnitInfo& unit) {
    // The unit keeps the address of the weapon's row, so the weapons table must outlive the units.
    for (const JsonReader& code : row["WEAPON"].items())
        unit.weapons.push_back(&readReference(code, weapons, "a code of the weapons table"));
    // A WPOS that is absent or reads as false leaves the mount at the origin of the unit's frame.
    // Offsets may be negative, for a weapon behind the centre or to its right.
    if (const auto mount = row.find("WPOS"); mount && mount->flag())
        unit.mount = {.x = (*mount)["_x"].numberIn(-MAX_QUANTITY, MAX_QUANTITY),
                      .y = (*mount)["_y"].numberIn(-MAX_QUANTITY, MAX_QUANTITY),
                      .z = (*mount)["_z"].numberIn(-MAX_QUANTITY, MAX_QUANTITY),
                      .rotationDegrees = mount->numberOr("_rotation", 0)};
    // Only 1 means a turret; 0, 2 or a missing key do not.
    unit.turret = row.integerOr("WGUN", 0) == 1;
    if (unit.turret && unit.weapons.empty())
        row["WGUN"].fail("a turret needs a weapon");
    // A SAU view with WGUN 0 fails for a UsaVehicle but passes for a TerroristTank, the one kind
    // that is exempt.
    if (showsTurret(unit.graphics.view) && !unit.turret && unit.kind != UnitKind::TerroristTank)
        row["GRAPHICSTYPE"].fail("this view needs a turret (WGUN 1)");
    unit.fireForward = row.flagOr("FIREFORWARD", false);
    unit.fireBack = row.flagOr("FIREBACK", false);
    unit.moveShot = row.flagOr("MOVESHOT", false);
    unit.ignoreInvisibility = row.flagOr("IGNOREINVISIBILITY", false);
}

UnitInfo readUnit(const std::string& code, const JsonReader& row, const Tables::ByCode<WeaponInfo>& weapons) {
    UnitInfo unit;
    unit.code = code;
    unit.kind = row["TYPE"].choice(UNIT_KINDS);
    unit.defaultSide = readSide(row.textOr("DEFAULTSIDE", ""));
    unit.hp = row["HP"].integerIn(MIN_HP, MAX_QUANTITY);
    unit.armor = readQuantity(row["ARMOR"]);
    // Net 0, the default, stands for no net: BoughtSkills gives a factor of 1 there. The upper
    // limit keeps the net inside the array of BoughtSkills.
    if (const auto net = row.find("SKILLS"))
        unit.net = net->integerIn(0, NET_COUNT);
    // A row that leaves out BONUS gets 0, not the 100 of the struct, whose defaults are for units
    // without a row. GUARDPOINTS works the same way, with 0 in place of 1.
    unit.bonus = readAmountOr(row, "BONUS", 0);
    unit.boss = row.flagOr("BOSS", false);
    unit.speed = readQuantityOr(row, "SPEED", 0);
    if (const auto footprint = row.find("COLLISION"))
        unit.collision = {.bow = (*footprint)["_bow"].numberIn(MIN_FOOTPRINT, MAX_QUANTITY),
                          .stern = (*footprint)["_stern"].numberIn(MIN_FOOTPRINT, MAX_QUANTITY),
                          .width = (*footprint)["_width"].numberIn(MIN_FOOTPRINT, MAX_QUANTITY)};
    unit.guardPoints = readAmountOr(row, "GUARDPOINTS", 0);
    // Zero counts as not given and keeps the default of 1; a value of 0.5 is taken as it is.
    if (const double visibility = readQuantityOr(row, "VISIBILITY", 0); visibility != 0)
        unit.visibility = visibility;
    for (const JsonReader& name : row.itemsOrNone("SPECIALSKILL"))
        unit.specialSkills.push_back(name.choice(SPECIAL_SKILLS));
    unit.graphics = readGraphics(row);
    readArmament(row, weapons, unit);
    return unit;
}

// Needs all units read already, as the passenger may be any of them. It looks only at the
// passenger's speed, so the order in which carriers are linked does not matter.
SpawnInfo readSpawn(const JsonReader& record, const Tables::ByCode<UnitInfo>& units) {
    const UnitInfo& passenger = readReference(record["UNIT"], units, "a code of the units table");
    // A unit whose row omits SPEED has speed 0 and is refused as a passenger.
    if (passenger.speed <= 0)
        record["UNIT"].expected("a unit that can move");
    return {.unit = &passenger,
            .capacity = record["CAPACITY"].integerIn(0, MAX_PASSENGERS),
            .count = record["_count"].integerIn(1, MAX_PASSENGERS),
            .delay = readQuantity(record["_delay"]),
            .interval = readQuantity(record["_interval"]),
            .relativeHp = readQuantityOr(record, "SPAWNRELATIVEHP", 0)};
}

} // namespace

Tables::ByCode<UnitInfo> readUnits(const JsonReader& table, const Tables::ByCode<WeaponInfo>& weapons) {
    const auto rows = table.members();
    Tables::ByCode<UnitInfo> units;
    for (const auto& [code, row] : rows)
        units[code] = readUnit(code, row, weapons);
    // A carrier may stand before its passenger.
    for (const auto& [code, row] : rows)
        if (const auto spawn = row.find("SPAWN"))
            units[code].spawn = readSpawn(*spawn, units);
    return units;
}

// ITEM_CODES leads the loop, not the table: each listed code is looked up, such as "L110" for 110,
// rows under other keys are ignored, and the result keeps the order of ITEM_CODES.
std::vector<LocationInfo> readLocations(const JsonReader& table, const Tables::ByCode<UnitInfo>& units) {
    std::vector<LocationInfo> locations;
    for (const int item : ITEM_CODES) {
        const JsonReader row = table[fmt::format("L{}", item)];
        const UnitInfo& unit = readReference(row["UNIT"], units, "a code of the units table");
        // Upholds the promise of LocationInfo that the unit has a weapon, so its users can take
        // the first one without asking.
        if (unit.weapons.empty())
            row["UNIT"].expected("a unit with a weapon");
        locations.push_back({.item = item,
                             .cost = row["COST"].integerIn(0, MAX_QUANTITY),
                             .unit = &unit,
                             .spawnTime = readQuantity(row["SPAWNTIME"])});
    }
    return locations;
}

} // namespace data
