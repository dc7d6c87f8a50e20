#pragma once

#include "progress/Achievements.h"

#include <string_view>

/// What a battle reports to `GameState::RegisterEvent`. Kills are reported as `progress::Kills`.
namespace progress::event {

struct ForceWave {};
/// A unit was deployed on an empty location.
struct Build {};
struct Sale {};
struct Strike {};
struct DefenderDead {};
/// A recon detector fired.
struct Detection {};
/// One more second of real play.
struct PlaySecond {};

struct Heal {
    double health;
};

/// The reward of a kill.
struct Money {
    int amount;
};

/// An enemy kind appeared for the first time in this slot.
struct NewUnit {
    std::string_view code;
};

struct GameOver {
    /// 0 for a defeat.
    int stars;
    double elapsed;
    int guard;
    int defaultguard;
};

} // namespace progress::event
