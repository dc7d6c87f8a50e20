#pragma once

#include "game/Battle.h"

namespace game::BattleSound {

/// Starts the music of a battle. For as long as the connections are kept, sound pauses with the battle, and each wave
/// moves the music on and, if `announceWaves`, is called out on the radio.
[[nodiscard]] base::Connections follow(const Battle& battle, bool announceWaves);

} // namespace game::BattleSound
