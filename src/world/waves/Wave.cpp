/*
 * Plays one wave: waits out the start delay, releases the units of its groups side by side, then
 * stays active until the post-wave time is spent. `add` stores a group in `_groups` and its
 * countdown in `_running`, linked by index; `getNext` steps the countdowns and asks `isDue`
 * whether a unit comes. A finished countdown is erased in the following step, so `isEmpty` turns
 * true one step after the last unit.
 */
#include "world/waves/Wave.h"

#include "world/Factory.h"

namespace world {

namespace {

// The comparison is false for a NaN, so that becomes 0 just as negative values do.
double secondsOrZero(double seconds) {
    return seconds > 0 ? seconds : 0;
}

std::shared_ptr<Unit> release(World& world, const WaveGroup& group) {
    auto unit = Factory::CreateUnit(world, *group.unit, {}, group.allies ? Side::Defender : group.unit->defaultSide);
    unit->setSpawnPaths(group.spawnPaths);
    if (group.weaponless)
        unit->removeWeapons();
    unit->setPath(group.path);
    unit->moveByPath(0);
    return unit;
}

} // namespace

Wave::Wave(double delay, double postwave) : _delay(secondsOrZero(delay)), _postwave(secondsOrZero(postwave)) {}

void Wave::add(WaveGroup group) {
    group.interval = secondsOrZero(group.interval);
    // With a full interval behind it, the group's first unit comes as soon as its delay is over.
    _running.push_back({group.delay, group.interval, group.count, static_cast<int>(_groups.size())});
    _groups.push_back(std::move(group));
    _active = true;
}

double Wave::force() {
    _forced = true;
    // With a delay of 20 and 5 seconds elapsed this gives 15, and the next step starts the wave.
    return std::exchange(_delay, 0) - _elapsed;
}

std::vector<std::shared_ptr<Unit>> Wave::getNext(World& world, double deltaTime) {
    if (isEmpty())
        return {};
    _elapsed += deltaTime;
    if (_elapsed <= _delay) {
        _progress = _elapsed / _delay;
        progressChanged.emit();
        return {};
    }
    _progress = 1;
    if (!std::exchange(_started, true))
        started.emit();

    std::erase_if(_running, [](const Countdown& countdown) { return countdown.unitsLeft <= 0; });
    std::vector<std::shared_ptr<Unit>> units;
    for (Countdown& countdown : _running) {
        if (!isDue(countdown, deltaTime))
            continue;
        const WaveGroup& group = _groups[countdown.index];
        units.push_back(release(world, group));
        if (countdown.unitsLeft-- == group.count)
            newGroup.emit(countdown.index + 1, !std::exchange(_firstSpawned, true));
    }
    return units;
}

bool Wave::isDue(Countdown& countdown, double deltaTime) const {
    if (countdown.delay > 0) {
        countdown.delay -= deltaTime;
        return false;
    }
    countdown.sinceLastUnit += deltaTime;
    // With an interval of 1 and steps of 0.5, a unit comes in each third step: 0.5 and 1 do not
    // exceed the interval, 1.5 does.
    if (countdown.sinceLastUnit <= _groups[countdown.index].interval)
        return false;
    countdown.sinceLastUnit = 0;
    return true;
}

void Wave::wait(double deltaTime) {
    _postwave -= deltaTime;
    _active = _active && _postwave > 0;
}

} // namespace world
