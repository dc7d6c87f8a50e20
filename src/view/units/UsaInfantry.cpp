/*
 * Turns a soldier's signals into radio lines, each sent from where he is when it is spoken.
 */
#include "view/units/UsaInfantry.h"

#include "view/Sounds.h"
#include "view/units/RadioLines.h"
#include "world/units/Unit.h"

namespace view {

UsaInfantry::UsaInfantry(world::Unit& unit) {
    // The handlers hold the unit, not `this`, so the object may be moved along with its binding.
    const auto say = [&unit](std::string_view line) { playRadio(line, unit.position()); };
    _connections += unit.death.connect([say] { say(radio::DEATH); });
    _connections += unit.spot.connect([say](const world::Unit& enemy) { say(radio::spotLine(enemy)); });
    _connections += unit.marked.connect([say](const world::Unit& enemy) { say(radio::markLine(enemy)); });
    _connections += unit.kill.connect([say](const world::KillRecord& kill) { say(radio::killLine(kill)); });
}

} // namespace view
