/*
 * Passes what happens in a battle on to the player's statistics and to analytics. `follow`
 * connects one small handler to each world signal, and the handlers turn the signal's arguments
 * into an event for `GameState`. The end of a battle does not come through a signal here: the
 * caller reports it through `bookGameOver`, or through `trackGameover` alone when there is no
 * result to book.
 */
#include "game/BattleReports.h"

#include "progress/GameState.h"
#include "world/World.h"

namespace game::BattleReports {
namespace {

namespace event = progress::event;

// The event's type alone tells `GameState` what happened, so events without data are passed as
// empty objects.
template <typename Event>
void book(const Event& event) {
    progress::GameState::getInstance().RegisterEvent(event);
}

void bookKills(const world::KillRecord& record) {
    book(progress::Kills{.killed = record.killed,
                         .acckey = record.acckey,
                         .infantrykills = record.infantrykills,
                         .vehiclekills = record.vehiclekills,
                         .tankkills = record.tankkills});
}

} // namespace

// The handlers capture nothing, so they depend only on the signals and the singleton.
base::Connections follow(world::World& world) {
    base::Connections connections;
    connections += world.build.connect([] { book(event::Build{}); });
    connections += world.sale.connect([] { book(event::Sale{}); });
    connections += world.waveForced.connect([] { book(event::ForceWave{}); });
    connections += world.strikeLaunched.connect([] { book(event::Strike{}); });
    connections += world.defenderDead.connect([] { book(event::DefenderDead{}); });
    connections += world.detect.connect([] { book(event::Detection{}); });
    connections += world.playSecond.connect([] { book(event::PlaySecond{}); });
    connections += world.heal.connect([](double health) { book(event::Heal{health}); });
    connections += world.money.connect([](int amount) { book(event::Money{amount}); });
    // Only the unit's code is booked, not the rest of its data.
    connections += world.newUnit.connect([](const data::UnitInfo& unit) { book(event::NewUnit{unit.code}); });
    connections += world.unitKill.connect(bookKills);
    return connections;
}

// Reads the result from the world, so call it while the final values still stand. It also sends
// the analytics report; a further call to `trackGameover` would report the same battle twice.
void bookGameOver(const world::World& world) {
    book(event::GameOver{.stars = world.stars(),
                         .elapsed = world.elapsed(),
                         .guard = world.guard(),
                         .defaultguard = world.defaultguard()});
    using Reason = services::GameoverReport::Reason;
    // Stars decide the outcome: one or more is a win, 0 a loss.
    trackGameover(world, world.stars() > 0 ? Reason::Win : Reason::Loose);
}

// The guard counts as lost once it is below its default: 18 of 20 gives true, 20 of 20 false.
void trackGameover(const world::World& world, services::GameoverReport::Reason reason) {
    services::Analytics::getInstance().TrackGameover(
        {.reason = reason, .waveNumber = world.currentWaveNumber(), .lostGuard = world.guard() < world.defaultguard()});
}

} // namespace game::BattleReports
