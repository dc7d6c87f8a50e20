/*
 * Answers the current deploy request, if there is one, with a build order at its location. An open
 * choice goes to the first basic item not yet ordered, and to the first of all once each has been.
 */
#include "sim/players/TutorialPlayer.h"

#include <algorithm>

namespace sim {

namespace {

constexpr int BASIC_ITEMS[] = {100, 200, 300};

} // namespace

std::optional<Order> TutorialPlayer::decide(const world::World& world, const levels::Orders& orders) {
    const std::optional<levels::DeployRequest>& request = orders.deployRequest();
    if (!request)
        return std::nullopt;
    int item = request->item;
    if (item == data::NO_ITEM) {
        const auto* const untried =
            std::ranges::find_if(BASIC_ITEMS, [this](int basic) { return std::ranges::count(_tried, basic) == 0; });
        item = untried != std::end(BASIC_ITEMS) ? *untried : BASIC_ITEMS[0];
    }
    // Until it can pay, it waits; the deployment answers the request.
    if (orders.check(*world.getLocations().at(request->location), item) != levels::Verdict::Allowed)
        return std::nullopt;
    // Noted only when ordered, so waiting for money does not use up a kind. Kinds that a request
    // named count too: after a named 100, an open choice gives 200.
    if (std::ranges::count(_tried, item) == 0)
        _tried.push_back(item);
    return BuildOrder{static_cast<int>(request->location), item};
}

} // namespace sim
