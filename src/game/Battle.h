#pragma once

#include "game/BattleState.h"
#include "game/input/Semaphore.h"
#include "levels/Orders.h"
#include "view/View.h"

namespace game {

/// The pieces of one battle that its controllers share. `Game` owns them, and they outlive every controller.
struct Battle {
    world::World& world;
    levels::Orders& orders;
    view::View& view;
    BattleState& state;
    Semaphore& semaphore;
    /// Holds the widgets that are pinned to the map; its coordinates are map pixels.
    display::Container& menuLayer;
};

} // namespace game
