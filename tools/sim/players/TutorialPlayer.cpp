#include "sim/players/TutorialPlayer.h"

#include "levels/Level0.h"

#include <algorithm>

namespace sim {

namespace {

using levels::Level0;

/// When an arrow comes: some seconds after a wave is declared, or after it sends its first group.
struct Ask {
    levels::DeployRequest request;
    int wave;
    bool onceSending;
    double delay;
};

constexpr Ask ASKS[] = {{Level0::FIRST_DEPLOYMENT, 0, false, 0},
                        {Level0::SECOND_DEPLOYMENT, 2, false, 5},
                        {Level0::THIRD_DEPLOYMENT, 3, true, 1}};
constexpr int BASIC_ITEMS[] = {100, 200, 300};

} // namespace

std::optional<Order> TutorialPlayer::decide(const world::World& world, const levels::Orders& orders) {
    if (_asked == std::size(ASKS))
        return std::nullopt;
    const Ask& ask = ASKS[_asked];
    const bool declared = ask.wave == 0 || (world.elapsed() > 0 && world.currentWaveNumber() >= ask.wave);
    if (!declared || (ask.onceSending && world.waitWave()))
        return std::nullopt;
    if (_dueFrom < 0)
        _dueFrom = world.elapsed() + ask.delay;
    if (world.elapsed() < _dueFrom)
        return std::nullopt;
    ++_asked;
    _dueFrom = -1;
    int item = ask.request.item;
    if (item == data::NO_ITEM)
        item = *std::ranges::find_if(BASIC_ITEMS, [this](int basic) { return std::ranges::count(_tried, basic) == 0; });
    const world::Location& location = *world.getLocations().at(ask.request.location);
    // The tutorial points only at an empty location, and only when the player can pay for a unit there.
    if (location.skill() != data::NO_ITEM || orders.check(location, item) != levels::Verdict::Allowed)
        return std::nullopt;
    _tried.push_back(item);
    return BuildOrder{static_cast<int>(ask.request.location), item};
}

} // namespace sim
