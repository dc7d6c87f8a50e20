#include "sim/PlanSearch.h"

#include "sim/Battle.h"
#include "sim/players/PlanPlayer.h"
#include "sim/players/Watch.h"

#include <algorithm>

namespace sim {

namespace {

/// The longest step that the game takes, which halves the work.
constexpr double SEARCH_STEP_SECONDS = 1.0 / 30;
/// So many that a bad plan still plays to the end and can be told from a worse one.
constexpr int SPARE_LIVES = 500;
constexpr int TRIALS = 4;
constexpr int FINAL_TRIALS = 8;
/// Fresh seeds every so often, so that no plan lives on one lucky battle.
constexpr int ROUNDS_PER_SEED_SET = 60;
/// A share of the best cost, plus lives, by which a candidate may trail before its remaining trials are dropped.
constexpr double TRAILING_SHARE = 1.3;
constexpr double TRAILING_LIVES = 0.5;
constexpr double MISSING_ITEM_COST = 8;
constexpr double ADVANCE_COST = 0.5;
constexpr int RANDOM_STARTS = 24;
/// A sale and four items.
constexpr int STEPS_PER_LOCATION = 5;

/// A plan in a form that any change keeps valid: what each location ends up with, and the order in which the
/// locations take their next step toward that.
struct Genome {
    std::vector<int> goals;
    std::vector<int> turns;
};

/// The items from an empty location to `goal`; none when one of them is locked.
std::vector<int> routeTo(int goal, const std::vector<int>& locked, int from = data::NO_ITEM) {
    for (const int item : world::UpgradeTree::successors(from)) {
        if (item == data::NO_ITEM || std::ranges::count(locked, item) > 0)
            continue;
        auto route = routeTo(goal, locked, item);
        if (item == goal || !route.empty()) {
            route.insert(route.begin(), item);
            return route;
        }
    }
    return {};
}

class Search {
public:
    Search(const Mission& mission, int seed) : _mission(mission), _random(seed) {
        Battle battle(*mission.level, contextOf(seed));
        for (const auto& location : battle.world().getLocations())
            _presets.push_back(location->skill());
        for (const int item : data::ITEM_CODES)
            if (battle.world().upgradeTree().isLocked(item))
                _locked.push_back(item);
        for (const int item : data::ITEM_CODES)
            if (!routeTo(item, _locked).empty())
                _goals.push_back(item);
    }

    SearchResult run(const Plan& start, int rounds) {
        adopt(start.empty() ? randomGenome() : genomeOf(start));
        for (int i = 0; start.empty() && i < RANDOM_STARTS; ++i)
            challenge(randomGenome());
        for (int round = 1; round <= rounds; ++round) {
            if (round % ROUNDS_PER_SEED_SET == 0)
                adopt(_best);
            challenge(mutated(_best));
        }
        const Plan plan = planOf(_best);
        double cost = 0;
        for (int i = 0; i < FINAL_TRIALS; ++i)
            cost += costOf(plan, _random.nextInt(), base::INFINITE) / FINAL_TRIALS;
        return {plan, cost};
    }

private:
    [[nodiscard]] bool isSurvival() const { return !_mission.level->mode.empty(); }

    [[nodiscard]] world::BattleContext contextOf(int seed) const {
        return _mission.contextFor(playerKind("plan"), isSurvival() ? data::DIFFICULTY_NORMAL : data::DIFFICULTY_HARD,
                                   seed);
    }

    int pick(std::size_t count) { return _random.nextMax(static_cast<int>(count)); }

    /// Mostly the end of a branch: where a location stops is better left to the money.
    int randomGoal() {
        int goal = _goals[pick(_goals.size())];
        while (_random.nextNumber() < 0.8) {
            const auto next = world::UpgradeTree::successors(goal);
            if (const int item = next[pick(next.size())]; std::ranges::count(_goals, item) > 0)
                goal = item;
        }
        return goal;
    }

    Genome randomGenome() {
        Genome genome;
        std::vector<std::pair<double, int>> moments;
        const double patience = _random.nextBetween(0.05, 0.6);
        for (int location = 0; location < std::ssize(_presets); ++location) {
            genome.goals.push_back(randomGoal());
            const double first = _random.nextNumber();
            for (int step = 0; step < STEPS_PER_LOCATION; ++step)
                moments.emplace_back(first + step * patience, location);
        }
        std::ranges::sort(moments);
        for (const auto& moment : moments)
            genome.turns.push_back(moment.second);
        return genome;
    }

    Genome genomeOf(const Plan& plan) {
        Genome genome = randomGenome();
        std::vector<int> turns;
        for (const auto& [location, item] : plan) {
            const auto turn = std::ranges::find(genome.turns, location);
            if (turn == genome.turns.end() || std::ranges::count(_locked, item) > 0)
                continue;
            genome.turns.erase(turn);
            if (item != data::NO_ITEM)
                genome.goals[location] = item;
            turns.push_back(location);
        }
        genome.turns.insert(genome.turns.begin(), turns.begin(), turns.end());
        return genome;
    }

    Genome mutated(Genome genome) {
        do {
            const double kind = _random.nextNumber();
            const int a = pick(genome.goals.size());
            if (kind < 0.4) {
                genome.goals[a] = randomGoal();
            } else if (kind < 0.6) {
                const int b = pick(genome.goals.size());
                std::swap(genome.goals[a], genome.goals[b]);
                for (int& turn : genome.turns)
                    turn = turn == a ? b : turn == b ? a : turn;
            } else {
                const auto from = genome.turns.begin() + pick(genome.turns.size());
                const int location = *from;
                genome.turns.erase(from);
                genome.turns.insert(genome.turns.begin() + pick(genome.turns.size() + 1), location);
            }
        } while (_random.nextNumber() < 0.5);
        return genome;
    }

    [[nodiscard]] Plan planOf(const Genome& genome) const {
        std::vector<std::vector<int>> routes;
        for (std::size_t location = 0; location < _presets.size(); ++location)
            routes.push_back(routeFrom(_presets[location], genome.goals[location]));
        Plan plan;
        for (const int location : genome.turns) {
            if (std::vector<int>& route = routes[location]; !route.empty()) {
                plan.push_back({location, route.front()});
                route.erase(route.begin());
            }
        }
        return plan;
    }

    /// A unit that the level has deployed is sold when the goal does not lie beyond it.
    [[nodiscard]] std::vector<int> routeFrom(int preset, int goal) const {
        std::vector<int> route = routeTo(goal, _locked, preset);
        if (route.empty() && goal != preset) {
            route = routeTo(goal, _locked);
            route.insert(route.begin(), data::NO_ITEM);
        }
        return route;
    }

    /// Gives up, with some cost above the limit, once the lives lost exceed it.
    [[nodiscard]] double costOf(const Plan& plan, int seed, double limit) const {
        Battle battle(*_mission.level, contextOf(seed));
        world::World& world = battle.world();
        PlanPlayer player(plan);
        if (isSurvival()) {
            while (!battle.isOver())
                battle.step(player, SEARCH_STEP_SECONDS);
            return -world.elapsed() / 60;
        }
        world.setGuard(SPARE_LIVES);
        double cost = 0;
        std::vector<int> missing = _mission.level->description().towerPresentation;
        base::Connections connections;
        connections += world.unitDeath.connect([&](const world::Unit& unit) {
            if (unit.side() == world::Side::Attacker)
                cost += ADVANCE_COST * unit.info().guardPoints * std::pow(progressOf(unit), 4);
        });
        connections +=
            world.upgrade.connect([&](const world::LocationSituation& at) { std::erase(missing, at.newskill); });
        connections +=
            world.build.connect([&](const world::LocationSituation& at) { std::erase(missing, at.newskill); });
        while (!battle.isOver() && cost + SPARE_LIVES - world.guard() <= limit)
            battle.step(player, SEARCH_STEP_SECONDS);
        return cost + SPARE_LIVES - world.guard() + MISSING_ITEM_COST * static_cast<double>(missing.size());
    }

    void adopt(Genome genome) {
        _best = std::move(genome);
        _seeds.resize(isSurvival() ? 1 : TRIALS);
        _bestCosts.clear();
        for (int& seed : _seeds) {
            seed = _random.nextInt();
            _bestCosts.push_back(costOf(planOf(_best), seed, base::INFINITE));
        }
    }

    void challenge(Genome genome) {
        const Plan plan = planOf(genome);
        if (plan == planOf(_best))
            return;
        std::vector<double> costs;
        double total = 0;
        double toBeat = 0;
        for (const int seed : _seeds) {
            toBeat += _bestCosts[costs.size()];
            const bool isLast = costs.size() + 1 == _seeds.size();
            const double slack = isLast ? 0 : (TRAILING_SHARE - 1) * _bestCosts[costs.size()] + TRAILING_LIVES;
            total += costs.emplace_back(costOf(plan, seed, toBeat + slack - total));
            if (total > toBeat + slack)
                return;
        }
        _best = std::move(genome);
        _bestCosts = std::move(costs);
    }

    const Mission& _mission;
    base::Random _random;
    std::vector<int> _presets; ///< the item on each location at the start
    std::vector<int> _locked;
    std::vector<int> _goals;
    Genome _best;
    std::vector<int> _seeds;
    std::vector<double> _bestCosts; ///< for each of the seeds
};

} // namespace

SearchResult searchPlan(const Mission& mission, const Plan& start, int rounds, int seed) {
    return Search(mission, seed).run(start, rounds);
}

} // namespace sim
