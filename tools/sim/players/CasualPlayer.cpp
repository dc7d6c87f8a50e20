/*
 * A player that fills its empty locations at the start, then looks at the battle only every few
 * seconds and gives at most one order per look. A look may lead to a strike, otherwise to a build,
 * and to an upgrade when there is nothing to build. Chance comes from the player's own random
 * generator.
 */
#include "sim/players/CasualPlayer.h"

#include "base/Collections.h"
#include "sim/players/Watch.h"

#include <algorithm>

namespace sim {

namespace {

constexpr double MIN_SECONDS_PER_LOOK = 3;
constexpr double MAX_SECONDS_PER_LOOK = 6;
constexpr double STRIKE_CHANCE_PER_LOOK = 0.15;

/// The upgrades of a location that are not locked.
std::vector<levels::Offer> upgradesOf(const world::Location& location, const levels::Orders& orders) {
    auto offers = orders.offers(location);
    // Offers that are too dear stay in, so that the player can settle on one and wait for the
    // money.
    std::erase_if(offers, [](const levels::Offer& offer) {
        return offer.item == data::NO_ITEM || offer.verdict == levels::Verdict::Locked;
    });
    return offers;
}

} // namespace

std::optional<Order> CasualPlayer::decide(const world::World& world, const levels::Orders& orders) {
    // The clock stands still while orders are carried out, so this is asked again until `build`
    // has nothing more to give.
    if (world.elapsed() == 0)
        return build(world, orders);
    if (world.elapsed() < _nextLook)
        return std::nullopt;
    // Set before anything is decided, so the next question at the same moment gets no order.
    _nextLook = world.elapsed() + _random.nextBetween(MIN_SECONDS_PER_LOOK, MAX_SECONDS_PER_LOOK);
    const auto order = strike(world, orders);
    return order ? order : build(world, orders);
}

std::optional<Order> CasualPlayer::build(const world::World& world, const levels::Orders& orders) {
    for (const auto& location : world.getLocations()) {
        if (location->skill() != data::NO_ITEM)
            continue;
        // With a mix of 3 items, location 5 takes item 2 of the mix.
        const int item = _mix[location->index() % _mix.size()];
        const levels::Verdict verdict = orders.check(*location, item);
        if (verdict == levels::Verdict::Allowed)
            return BuildOrder{location->index(), item};
        // Saves up for this location instead of passing on to a later one. Other refusals move on
        // to the next location.
        if (verdict == levels::Verdict::TooDear)
            return std::nullopt;
    }
    return upgrade(world, orders);
}

std::optional<Order> CasualPlayer::upgrade(const world::World& world, const levels::Orders& orders) {
    const world::Location* least = nullptr;
    // On equal refunds the earlier location wins.
    for (const auto& location : world.getLocations())
        if (!upgradesOf(*location, orders).empty() && (!least || location->refund() < least->refund()))
            least = location.get();
    if (!least)
        return std::nullopt;
    const auto offers = upgradesOf(*least, orders);
    // The list is not empty, as `least` was chosen for having upgrades. If the pick is too dear,
    // nothing is bought now, and a later look draws again.
    const levels::Offer& choice = *base::ArrayUtil::getRandomItem(offers, _random);
    if (choice.verdict != levels::Verdict::Allowed)
        return std::nullopt;
    return BuildOrder{least->index(), choice.item};
}

std::optional<Order> CasualPlayer::strike(const world::World& world, const levels::Orders& orders) {
    const auto enemies = visibleEnemies(world);
    // A draw of 0.10 goes on to strike, 0.15 does not. Without enemies no number is drawn.
    if (enemies.empty() || _random.nextNumber() >= STRIKE_CHANCE_PER_LOOK)
        return std::nullopt;
    // `max` needs a range that is not empty, which the check above ensures.
    const world::Unit* const leader = std::ranges::max(enemies, {}, [](const auto* unit) { return progressOf(*unit); });
    // The order matters: an air strike is given only when artillery cannot be.
    for (const world::StrikeKind kind : {world::StrikeKind::Artillery, world::StrikeKind::Air})
        if (orders.canStrike(kind))
            return StrikeOrder{kind, leader->position()};
    return std::nullopt;
}

} // namespace sim
