#pragma once

#include "display/geometry/Geometry.h"
#include "view/Sounds.h"
#include "view/animations/Explosions.h"
#include "view/particles/ParticleStyle.h"
#include "view/units/RadioLines.h"

#include <optional>

namespace view {

struct Motor {
    SoundCue sound{};
    bool loop = false;
    /// Starts anywhere in the recording, so that a column does not drone in unison.
    bool randomStart = false;
};

struct Smoke {
    ParticleStyle style;
    /// It smokes while its share of health is at least the first and below the second.
    double minHealth = 0;
    double maxHealth = 0;
    /// In the unit's frame: x ahead, y to the left, z up.
    world::Point3D offset;
    bool outlivesDeath = false;
};

/// What a unit with an engine looks and sounds like. Every clip but the body may be missing.
struct VehicleLook {
    std::string_view body{};
    /// Takes the body's place once the last passenger is out.
    std::string_view emptyBody{};
    std::string_view turret{};
    std::string_view rotor{};
    /// The turret's clip shows the whole vehicle.
    bool bodyHidden = false;
    /// The body covers the health bar and the markers: a jet's bar would otherwise lie across its wings.
    bool bodyOnTop = false;
    const ExplosionClip* explosion = nullptr;
    /// Played where an aircraft's fall ends.
    const ExplosionClip* crash = nullptr;
    Motor motor{};
    std::optional<ParticleStyle> dust{};
    std::optional<ParticleStyle> trail{};
    std::optional<Smoke> smoke{};
    const radio::PilotLines* pilotLines = nullptr;
    /// In map pixels.
    display::Point shadowSize{};
};

/// The strike aircraft have their own view whatever their rows say, and are always in the air.
[[nodiscard]] bool isStrikeAircraft(const data::UnitInfo& info);

/// Nothing for a unit that is not drawn as a vehicle. The names point into `info`. Throws `base::Error` when the row
/// names an unknown explosion or particle class.
[[nodiscard]] std::optional<VehicleLook> vehicleLookOf(const data::UnitInfo& info);

} // namespace view
