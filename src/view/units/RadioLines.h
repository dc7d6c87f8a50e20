#pragma once

#include <string_view>
#include <vector>

namespace world {
class Unit;
struct KillRecord;
} // namespace world

/// What the player's side says on the radio. Each function picks at random among the lines that fit, and gives an
/// empty code when none does.
namespace view::radio {

inline constexpr std::string_view DEATH = "death";

/// What an aircraft reports after its first kill.
struct PilotLines {
    std::string_view general;
    std::string_view vehicle;
    std::string_view infantry;
};

inline constexpr PilotLines HELICOPTER{"helicopter_kill", "helicopter_kill_vehicle", "helicopter_kill_infantry"};
inline constexpr PilotLines BOMBER{"bomber_kill", "bomber_kill_vehicle", "bomber_kill_infantry"};

[[nodiscard]] std::string_view pilotLine(const PilotLines& lines, const world::KillRecord& kill);
[[nodiscard]] std::string_view killLine(const world::KillRecord& kill);
[[nodiscard]] std::string_view spotLine(const world::Unit& enemy);
[[nodiscard]] std::string_view markLine(const world::Unit& enemy);

[[nodiscard]] std::vector<std::string_view> allLines();

} // namespace view::radio
