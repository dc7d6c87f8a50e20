/*
 * Carries out what a player or a level wants done in a battle, after testing it against the state
 * of the world. Menu entries and orders share one check, so what the menu shows and what an order
 * does agree. Strikes have their own test, then pick a variant by skill and add a unit to the
 * world. Queued upgrades bypass the check and wait for money alone, driven by the world's signal
 * that the cache has changed.
 */
#include "levels/Orders.h"

#include "levels/LevelDescription.h"
#include "levels/ZeroPoint.h"
#include "world/paths/Roads.h"
#include "world/strikes/StrikeUnits.h"

#include <algorithm>

namespace levels {

using world::StrikeKind;

Orders::Orders(world::World& world)
    : _world(world), _onMoney(world.cacheChanged.connect([this] { autoUpgrade(); })),
      _onBuild(world.build.connect([this] { _deployRequest.reset(); })) {}

std::vector<Offer> Orders::offers(const world::Location& location) const {
    std::vector<Offer> offers;
    for (const int item : location.availableSkills())
        offers.push_back({item, location.getCost(item), check(location, item)});
    return offers;
}

Verdict Orders::check(const world::Location& location, int item) const {
    // The first test that fails names the verdict: an item that is both locked and too dear is
    // reported as Locked.
    const auto offered = location.availableSkills();
    if (std::ranges::find(offered, item) == offered.end())
        return Verdict::NotOffered;
    if (_world.upgradeTree().isLocked(item))
        return Verdict::Locked;
    if (_world.isGameOver())
        return Verdict::BattleOver;
    // A sale passes whatever the cache holds, and a price equal to the cache can still be paid.
    return item == data::NO_ITEM || location.getCost(item) <= _world.cache() ? Verdict::Allowed : Verdict::TooDear;
}

Verdict Orders::order(world::Location& location, int item) {
    const Verdict verdict = check(location, item);
    if (verdict != Verdict::Allowed)
        return verdict;
    // This must come before the upgrade, while the location still shows that it is empty. The
    // signal also clears a pending deploy request.
    if (location.skill() == data::NO_ITEM)
        _world.build.emit(location.getLocationSituation(item));
    location.upgradeSkill(item);
    return verdict;
}

bool Orders::canStrike(StrikeKind kind) const {
    const world::SupportStrike& strike = _world.strike(kind);
    return !_world.isGameOver() && strike.enabled() && strike.ready() >= 1;
}

StrikeVariant Orders::variantOf(StrikeKind kind) const {
    const auto isUpgraded = [this](int net) { return _world.skills().has(data::Skill::NewHelper, net); };
    if (kind == StrikeKind::Air)
        return isUpgraded(data::NET_AIR_STRIKE) ? StrikeVariant::MissileRun : StrikeVariant::RocketRun;
    return isUpgraded(data::NET_ARTILLERY) ? StrikeVariant::RocketSalvo : StrikeVariant::Howitzer;
}

std::optional<StrikeLaunch> Orders::strike(StrikeKind kind, const world::Point3D& groundPoint) {
    // A NaN or infinite coordinate ends here, before it can reach the path search or a unit.
    if (!canStrike(kind) || !std::isfinite(groundPoint.length()))
        return std::nullopt;
    _world.strikeLaunched.emit(kind);
    StrikeLaunch launch{variantOf(kind), world::Position3D({groundPoint.x, groundPoint.y, 0})};
    if (kind == StrikeKind::Air)
        launch.target = world::getClosestPathPosition(_world.basePaths(), launch.target, _world.random());
    auto unit = createStrikeUnit(launch);
    // The callback holds the world's strike and not this object, so it does not depend on the
    // orders still being there when the aircraft dies.
    if (kind == StrikeKind::Air)
        unit->death.connect([&strike = _world.helper1] { strike.setSpawnReady(0); }).release();
    _world.addUnit(std::move(unit));
    // canStrike refuses this kind until its readiness is back at 1.
    _world.strike(kind).setReady(0);
    return launch;
}

std::shared_ptr<world::Unit> Orders::createStrikeUnit(const StrikeLaunch& launch) {
    switch (launch.variant) {
    case StrikeVariant::MissileRun: return std::make_shared<world::UnitUsaSu25R>(_world, launch.target, ZERO_POINT);
    case StrikeVariant::Howitzer: return std::make_shared<world::UnitUsaM101>(_world, launch.target);
    case StrikeVariant::RocketSalvo: return std::make_shared<world::UnitBM21>(_world, launch.target);
    case StrikeVariant::RocketRun: break;
    }
    const bool fourPods = _world.skills().has(data::Skill::SuperLau, data::NET_AIR_STRIKE);
    return std::make_shared<world::UnitUsaSu25>(_world, launch.target, fourPods);
}

void Orders::autoUpgrade() {
    // Strictly first in, first out: with 300 in the cache, a front entry for 500 also holds back
    // one for 100 behind it.
    while (!_queue.empty() && _queue.front().location->getCost(_queue.front().item) <= _world.cache()) {
        // Paying comes back here, so the entry must be gone by then.
        const auto [location, item] = _queue.front();
        _queue.pop_front();
        location->upgradeSkill(item);
    }
}

} // namespace levels
