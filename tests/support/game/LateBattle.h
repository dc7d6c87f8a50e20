#pragma once

#include "support/game/GameHarness.h"

#include <span>

namespace support {

/// Starts a survival level that cannot be lost, mans its posts with these items in turn, and plays it at triple speed
/// up to this game time.
void playLateBattle(GameHarness& harness, int challenge, std::span<const int> defence, double seconds);

} // namespace support
