/*
 * Measures the battle simulation without a display: whole story battles, single steps of a crowded
 * world, and the allocations of steps that create nothing. The battles are run through
 * `sim::Battle` with a simulated player, while the crowd drives a `world::World` directly and is
 * topped up after each step, so that the load stays level. The crowd and the allocation count
 * advance the world themselves, by `STEP` at a time.
 */
#include "AllocationCounter.h"
#include "sim/Battle.h"
#include "sim/Campaign.h"
#include "world/Factory.h"
#include "world/paths/Path.h"
#include "world/paths/PathBaked.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double STEP = sim::Battle::STEP_SECONDS;

/// The longest story battle, of about ten minutes, from the first order to the end.
void storyBattle(benchmark::State& state) {
    const sim::Campaign campaign;
    const sim::Mission mission = campaign.mission("level015");
    const sim::PlayerKind& casual = sim::playerKind("casual");
    double seconds = 0;
    int seed = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // Seeds run 1, 2, 3 and so on, so the iterations cover different battles, and a rerun goes
        // through the same seeds.
        sim::Battle battle(*mission.level, mission.contextFor(casual, data::DIFFICULTY_NORMAL, ++seed));
        seconds += battle.play(*casual.create("level015", seed)).seconds;
    }
    state.counters["game_seconds"] = {seconds, benchmark::Counter::kAvgIterations};
    // Game seconds over measured seconds: 600 s of battle simulated in 0.5 s give 1200.
    state.counters["times_real_time"] = {seconds, benchmark::Counter::kIsRate};
}
BENCHMARK(storyBattle)->Unit(benchmark::kMillisecond);

/// 500 attackers of every kind on ten lanes, in a fire fight with 20 locations of every item, whose units never
/// fall. An attacker that falls or gets through is replaced, and that counts toward the time.
class Crowd {
public:
    // Keeps pointers into `tables`, which must therefore outlive the crowd.
    explicit Crowd(const data::Tables& tables) : world({.tables = tables}) {
        world.setDefaultGuard(1'000'000);
        world.setBounds(world::Polygon({{-51.5, 38.5}, {51.5, 38.5}, {51.5, -38.5}, {-51.5, -38.5}}));
        for (int lane = 0; lane < LANES; ++lane) {
            // Lanes lie 7 apart, from -31.5 for lane 0 to 31.5 for lane 9, and run from x = -60 to
            // 60, past the bounds at 51.5 on both sides.
            const double y = -31.5 + 7 * lane;
            const auto path = world::Path({-60, y, 0}).addSegment(world::Line{{60, y, 0}});
            _lanes.push_back(std::make_shared<world::PathBaked>(world::PathBaked::bakeFromPath(path)));
        }
        // A grid of five columns and four rows: `i` = 7 stands at x = 0, y = -7.
        for (int i = 0; i < LOCATIONS; ++i)
            world.addLocation({-40.0 + 20 * (i % 5), -21.0 + 14 * (i / 5), 0}, 1)
                .upgradeSkill(data::ITEM_CODES[i % data::ITEM_CODES.size()]);
        for (const auto& location : world.getLocations())
            location->unit()->setDefaultHealth(1e12);
        // A kind's share of the list is its share of the crowd: kinds without collision are
        // entered nine times, those with it once.
        for (const auto& [code, unit] : tables.units())
            if (unit.defaultSide == data::Side::Attacker)
                _kinds.insert(_kinds.end(), unit.collision ? 1 : SOLDIERS_PER_VEHICLE, &unit);
        refill();
    }

    void refill() {
        base::Random& random = world.random();
        while (world.search().unitsOf(data::Side::Attacker).size() < ATTACKERS) {
            // `_sent` carries on between calls, so replacements continue the round of kinds
            // instead of starting it again.
            auto unit = world::Factory::CreateUnit(world, *_kinds[_sent++ % _kinds.size()]);
            unit->setPath(_lanes[random.nextMax(LANES)], random.nextBetween(0, 100));
            unit->moveByPath(0);
            world.addUnit(std::move(unit));
        }
    }

    world::World world;

private:
    static constexpr std::size_t ATTACKERS = 500;
    static constexpr int LOCATIONS = 20;
    static constexpr int LANES = 10;
    static constexpr std::size_t SOLDIERS_PER_VEHICLE = 9;

    world::PathList _lanes;
    std::vector<const data::UnitInfo*> _kinds;
    std::size_t _sent = 0;
};

void crowdedStep(benchmark::State& state) {
    const data::Tables tables;
    Crowd crowd(tables);
    for ([[maybe_unused]] const auto iteration : state) {
        crowd.world.iteration(1, STEP);
        crowd.refill();
    }
    state.counters["attackers_killed"] = crowd.world.death(data::Side::Attacker);
}
BENCHMARK(crowdedStep)->Unit(benchmark::kMicrosecond);

/// Counts the allocations in those steps of a whole battle in which no unit and no shot comes into being.
void quietStepAllocations(benchmark::State& state) {
    const sim::Campaign campaign;
    const sim::Mission mission = campaign.mission("level016");
    const sim::PlayerKind& plan = sim::playerKind("plan");
    double quietSteps = 0;
    double allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        sim::Battle battle(*mission.level, mission.contextFor(plan, data::DIFFICULTY_HARD, 1));
        const auto player = plan.create("level016", 1);
        bool created = false;
        const auto note = [&] { created = true; };
        const std::array listeners{battle.world().unitAdd.connect(note), battle.world().projectileCreate.connect(note)};
        while (!battle.isOver()) {
            battle.giveOrders(*player);
            // Reset after the orders, and the count is read after them too, so that neither what
            // an order creates nor what it allocates is charged to the step.
            created = false;
            const std::size_t before = bench::allocationCount();
            battle.world().iteration(1, STEP);
            quietSteps += !created;
            // A step that created something adds to neither sum, so `allocations` divided by
            // `quiet_steps` is the mean per quiet step.
            allocations += created ? 0 : static_cast<double>(bench::allocationCount() - before);
        }
    }
    state.counters["quiet_steps"] = quietSteps;
    state.counters["allocations"] = allocations;
}
// The counters are plain totals, and the single iteration makes them those of one battle.
BENCHMARK(quietStepAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
