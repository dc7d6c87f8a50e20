/*
 * Decides how a vehicle looks and sounds. Strike aircraft and a few named kinds get looks fixed at
 * compile time, while the other vehicles have theirs assembled from their data row.
 * vehicleLookOf() makes the choice, and an empty result tells the caller that the unit is not a
 * vehicle to be drawn.
 */
#include "view/units/VehicleLook.h"

namespace view {
namespace {

// Two units behind the unit's origin and two above it.
constexpr world::Point3D ENGINE_DECK{-2, 0, 2};

// Smoke starts once health drops below 0.8 and goes on down to 0, which is included. With `behind`
// at 3 it leaves 3 units aft, at {-3, 0, 0}.
constexpr Smoke aircraftSmoke(double behind, double startFactor, double endFactor, bool outlivesDeath = false) {
    return {{&puffs::TRAIL_BLACK, {50, 1, startFactor, endFactor}}, 0, 0.8, {-behind, 0, 0}, outlivesDeath};
}

// MH6 and MH6S differ in their motor sound and pilot lines alone. Null lines mean that the pilot
// has nothing to say.
constexpr VehicleLook lightHelicopter(const Motor& motor, const radio::PilotLines* pilotLines) {
    return {.body = "ah-6-body",
            .rotor = "ah-6-rotor",
            .crash = &explosions::HELICOPTER,
            .motor = motor,
            .smoke = aircraftSmoke(3, 3, 1),
            .pilotLines = pilotLines,
            .shadowSize = {60, 35}};
}

constexpr VehicleLook MH6 = lightHelicopter({.sound = {"helicopter", 0.1}}, &radio::HELICOPTER);

constexpr VehicleLook MH6S =
    lightHelicopter({.sound = {"helicopter-ah6-fly", 0.05}, .loop = true, .randomStart = true}, nullptr);

// The one look here whose smoke goes on after death.
constexpr VehicleLook AH1Z{.body = "ah-1z-body",
                           .rotor = "ah-1z-rotor",
                           .crash = &explosions::HELICOPTER,
                           .motor = {.sound = {"helicopter-apache", 0.5}},
                           .smoke = aircraftSmoke(5, 1, 1, true),
                           .shadowSize = {80, 46}};

constexpr VehicleLook SU25{.body = "su-25",
                           .bodyOnTop = true,
                           .motor = {.sound = {"su25", 0.1}},
                           .trail = ParticleStyle{&puffs::TRAIL_WHITE, {80, 1, 1, 1}},
                           .smoke = aircraftSmoke(5, 5, 0.5),
                           .pilotLines = &radio::BOMBER};

constexpr VehicleLook JEEP_BS{.body = "jeep-bs-body", .emptyBody = "jeep-b-body", .turret = "jeep-b-gun"};

// The clip names are views into the row, so the row must outlive the look.
VehicleLook lookOfRow(const data::UnitGraphics& row) {
    VehicleLook look{.body = row.body, .bodyHidden = row.view == data::UnitViewKind::SAU};
    // A plain vehicle gets no turret even if its row names one. A SAU gets both names, but its
    // body is hidden because the turret's clip shows the whole vehicle.
    if (row.view != data::UnitViewKind::UnitTechnicsGeneric)
        look.turret = row.turret;
    // With no name the pointer stays null, and the unit dies without an explosion clip.
    if (!row.explosion.empty())
        look.explosion = &explosionNamed(row.explosion);
    if (row.motor)
        look.motor = {{row.motor->soundId, row.motor->volume}, row.motor->loop, row.motor->randomStart};
    if (row.dust)
        look.dust = {&puffs::DUST, *row.dust};
    if (const auto& smoke = row.smoke)
        look.smoke = {{&particleKindNamed(smoke->particleClass), smoke->particles},
                      smoke->minThreshold,
                      smoke->maxThreshold,
                      ENGINE_DECK};
    return look;
}

} // namespace

bool isStrikeAircraft(const data::UnitInfo& info) {
    return info.code == "UsaSu25" || info.code == "UsaSu25R";
}

std::optional<VehicleLook> vehicleLookOf(const data::UnitInfo& info) {
    using Kind = data::UnitViewKind;
    // This must come before the switch, or the view kind in the row would decide the look of a
    // strike aircraft.
    if (isStrikeAircraft(info))
        return SU25;
    // With no default label, a compiler can warn when a new kind is left out.
    switch (info.graphics.view) {
    case Kind::UnitTechnicsGeneric:
    case Kind::UnitVehicleWithGunGeneric:
    case Kind::SAU: return lookOfRow(info.graphics);
    case Kind::JeepBS: return JEEP_BS;
    case Kind::MH6: return MH6;
    case Kind::MH6S: return MH6S;
    case Kind::AH1Z: return AH1Z;
    // Of these kinds, UnitViews draws UnitInfantryGeneric as a soldier and gives the other two no
    // graphic.
    case Kind::None:
    case Kind::UnitInfantryGeneric:
    case Kind::UsaInfantry: break;
    }
    return std::nullopt;
}

} // namespace view
