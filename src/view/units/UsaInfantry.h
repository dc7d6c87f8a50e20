#pragma once

#include "base/Connection.h"

namespace world {
class Unit;
}

namespace view {

/// The player's soldiers are not drawn, but heard: they report what they spot, mark and kill, and their own fall.
class UsaInfantry {
public:
    explicit UsaInfantry(world::Unit& unit);

private:
    base::Connections _connections;
};

} // namespace view
