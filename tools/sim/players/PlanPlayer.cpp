/*
 * Plays a plan in order, with strikes and early waves around it. Each look tries a strike first,
 * then the next build, then calling a wave, and returns the first that applies. The position in
 * the plan lasts between calls, so entries are never reordered.
 */
#include "sim/players/PlanPlayer.h"

#include "sim/players/Watch.h"

namespace sim {

namespace {

constexpr double SECONDS_PER_ORDER = 1;
constexpr std::size_t STRAGGLERS = 1;

} // namespace

std::optional<Order> PlanPlayer::decide(const world::World& world, const levels::Orders& orders) {
    // The clock stands still here, so the pace limit would not work; the opening builds come one
    // per call until the money or the plan runs out.
    if (world.elapsed() == 0)
        return build(world, orders);
    if (world.elapsed() < _nextLook)
        return std::nullopt;
    // Set before anything is tried, so a look that yields no order also uses up its second.
    _nextLook = world.elapsed() + SECONDS_PER_ORDER;
    if (auto order = strike(world, orders))
        return order;
    if (auto order = build(world, orders))
        return order;
    if (world.currentWaveNumber() > 0 && orders.canForceWave() && visibleEnemies(world).size() <= STRAGGLERS)
        return ForceWaveOrder{};
    return std::nullopt;
}

std::optional<Order> PlanPlayer::build(const world::World& world, const levels::Orders& orders) {
    // An entry is left behind once it can no longer be ordered, so one that did not get through is asked for again.
    for (; _next < _plan.size(); ++_next) {
        const auto [index, item] = _plan[_next];
        if (index < 0 || index >= std::ssize(world.getLocations()))
            continue;
        const levels::Verdict verdict = orders.check(*world.getLocations()[index], item);
        if (verdict == levels::Verdict::Allowed)
            return _plan[_next];
        // Too little money keeps the position, so later, cheaper entries wait too; any other
        // refusal drops the entry for good.
        if (verdict == levels::Verdict::TooDear)
            break;
    }
    return std::nullopt;
}

std::optional<Order> PlanPlayer::strike(const world::World& world, const levels::Orders& orders) const {
    if (_strikes == Strikes::Use)
        for (const world::StrikeKind kind : {world::StrikeKind::Artillery, world::StrikeKind::Air})
            if (orders.canStrike(kind))
                if (const auto point = findStrikePoint(world, orders.variantOf(kind)))
                    return StrikeOrder{kind, *point};
    return std::nullopt;
}

} // namespace sim
