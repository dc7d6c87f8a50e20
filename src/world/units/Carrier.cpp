/*
 * Alternates a transport between driving and unloading. travel() starts a stop by setting
 * _dropsLeft, which sends later steps to unload() until the last passenger of that stop is out.
 * Both time themselves with the same clock, so each resets it.
 */
#include "world/units/Carrier.h"

#include "base/Collections.h"
#include "world/Factory.h"
#include "world/World.h"

#include <algorithm>

namespace world {

namespace {

constexpr double DROP_BEHIND = 4;

} // namespace

Carrier::Carrier(const data::SpawnInfo& info, std::shared_ptr<const PathList> lanes)
    : _info(info), _lanes(std::move(lanes)), _passengers(info.capacity) {}

void Carrier::iteration(Unit& vehicle, double deltaTime) {
    _clock += deltaTime;
    // Stays set after a repair and lifts the wait between stops; whether everybody gets out
    // depends on the health at that moment.
    _alarmed = _alarmed || vehicle.relativeHealth() < _info.relativeHp;
    if (isUnloading())
        unload(vehicle);
    else
        travel(vehicle);
}

void Carrier::travel(Unit& vehicle) {
    if (_passengers == 0 || (_clock < _info.interval && !_alarmed))
        return;
    const bool everybodyOut = vehicle.relativeHealth() < _info.relativeHp;
    _dropsLeft = everybodyOut ? _passengers : std::min(_info.count, _passengers);
    _clock = 0;
    vehicle.setSpeedLimit(0, SpeedReason::Spawn);
    vehicle.setDefaultSpeed();
}

void Carrier::unload(Unit& vehicle) {
    if (_clock < _info.delay)
        return;
    World& world = vehicle.world();
    const PathPtr& lane = *base::ArrayUtil::getRandomItem(*_lanes, world.random());
    const auto passenger = Factory::CreateUnit(world, *_info.unit);
    // If the vehicle is nearest to the lane at 50, the passenger starts at 46.
    passenger->setPath(lane, lane->getClosestPathDistance(vehicle.position()).value_or(0) - DROP_BEHIND);
    passenger->moveByPath(0);
    world.addUnit(passenger);

    _clock = 0;
    --_passengers;
    if (--_dropsLeft == 0) {
        vehicle.unsetSpeedLimit(SpeedReason::Spawn);
        vehicle.setDefaultSpeed();
    }
}

} // namespace world
