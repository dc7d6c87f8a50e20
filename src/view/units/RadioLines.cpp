/*
 * Chooses the code of a radio line for a kill, a sighting or a marked enemy. Kill, spot and mark
 * lines sit in tables that pair a code with a test, and pick draws one among those whose test
 * passes. Pilot lines follow a fixed order of precedence with one random draw instead. The codes
 * are views of string literals, so callers may keep them.
 */
#include "view/units/RadioLines.h"

#include "world/units/Unit.h"

namespace view::radio {
namespace {

using data::UnitKind;
using world::KillRecord;
using world::Unit;

constexpr double GENERAL_PILOT_LINE_CHANCE = 0.3;
// Compared with the skill of the record's target to choose between the rocket and artillery lines.
constexpr int ANTI_TANK_NET = 2;
constexpr int ARTILLERY_NET = 3;

// The test is a plain function pointer, so a lambda used in a table cannot capture anything.
template <typename Subject>
struct Line {
    std::string_view code;
    bool (*fits)(const Subject&);
};

bool isJeep(const Unit& unit) {
    return unit.code() == "TerroristJeepA" || unit.code() == "TerroristJeepB" || unit.code() == "TerroristJeepBS";
}

bool isInfantry(const Unit& unit) {
    return unit.kind() == UnitKind::TerroristInfantry;
}

bool isTank(const Unit& unit) {
    return unit.kind() == UnitKind::TerroristTank;
}

// Each test runs for each kill, so a record needs both its target and its victim set. The first
// line fits every kill, which leaves no kill without a candidate.
constexpr Line<KillRecord> KILL_LINES[] = {
    {"kill_common", [](const KillRecord&) { return true; }},
    {"kill_by_rocket", [](const KillRecord& kill) { return kill.target->skill() == ANTI_TANK_NET; }},
    {"kill_by_artillery", [](const KillRecord& kill) { return kill.target->skill() == ARTILLERY_NET; }},
    {"kill_vehicle", [](const KillRecord& kill) { return kill.vehiclekills + kill.tankkills > 0; }},
    {"kill_infantry", [](const KillRecord& kill) { return kill.infantrykills > 0; }},
    {"kill_truck",
     [](const KillRecord& kill) { return kill.victim->code() == "TerroristTruck" || isJeep(*kill.victim); }},
};

// A TerroristJeepBS passes the common, jeep and jeepbs tests, so its own line competes with the
// other two.
constexpr Line<Unit> SPOT_LINES[] = {
    {"spot_common", [](const Unit&) { return true; }},
    {"spot_sniper", [](const Unit& enemy) { return enemy.code() == "TerroristMaleSVD"; }},
    {"spot_infantry", isInfantry},
    {"spot_jeep", isJeep},
    {"spot_jeepbs", [](const Unit& enemy) { return enemy.code() == "TerroristJeepBS"; }},
    {"spot_tank", isTank},
};

// There is no line for everyone here, so an enemy that passes none of the tests gets an empty
// code.
constexpr Line<Unit> MARK_LINES[] = {
    {"mark_rpk", [](const Unit& enemy) { return enemy.code() == "TerroristMaleRPK"; }},
    {"mark_ak47",
     [](const Unit& enemy) { return enemy.code() == "TerroristMaleAK" || enemy.code() == "TerroristRebel"; }},
    {"mark_infantry", isInfantry},
    {"mark_vehicle", [](const Unit& enemy) { return enemy.kind() == UnitKind::TerroristVehicle || isTank(enemy); }},
};

/// Each fitting line replaces the choice so far with just the chance that leaves all of them equally likely.
template <typename Subject, std::size_t Count>
std::string_view pick(const Line<Subject> (&lines)[Count], const Subject& subject) {
    std::string_view chosen;
    int fitting = 0;
    // With three fitting lines, the first is taken for certain, the second replaces it with chance
    // 1/2 and the third with 1/3, so each ends at 1/3. A line that does not fit leaves the count
    // alone.
    for (const auto& line : lines)
        if (line.fits(subject) && base::cosmeticRandom().nextMax(++fitting) == 0)
            chosen = line.code;
    return chosen;
}

} // namespace

std::string_view pilotLine(const PilotLines& lines, const KillRecord& kill) {
    // A tank kill takes the general line without a draw. Otherwise that line has a chance of 0.3,
    // even for a record without vehicle or infantry kills.
    if (kill.tankkills > 0 || base::cosmeticRandom().nextNumber() < GENERAL_PILOT_LINE_CHANCE)
        return lines.general;
    // Vehicles outrank infantry when the record counts both.
    if (kill.vehiclekills > 0)
        return lines.vehicle;
    return kill.infantrykills > 0 ? lines.infantry : std::string_view();
}

std::string_view killLine(const KillRecord& kill) {
    return pick(KILL_LINES, kill);
}

std::string_view spotLine(const Unit& enemy) {
    return pick(SPOT_LINES, enemy);
}

std::string_view markLine(const Unit& enemy) {
    return pick(MARK_LINES, enemy);
}

// Gathers the codes of all tables and both pilot sets; a new table has to be appended here too.
std::vector<std::string_view> allLines() {
    std::vector<std::string_view> codes{DEATH};
    for (const PilotLines& lines : {HELICOPTER, BOMBER})
        codes.insert(codes.end(), {lines.general, lines.vehicle, lines.infantry});
    const auto append = [&](const auto& lines) {
        for (const auto& line : lines)
            codes.push_back(line.code);
    };
    append(KILL_LINES);
    append(SPOT_LINES);
    append(MARK_LINES);
    return codes;
}

} // namespace view::radio
