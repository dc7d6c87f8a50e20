/*
 * Files triggers by their moment and runs their callbacks when the matching fire call arrives.
 * Start, wave and group pools need an exact match, while timed entries wait until the game time
 * reaches their key. A trigger with a delay moves to the timed pool when its moment comes.
 */
#include "world/waves/Triggers.h"

#include <utility>

namespace world {

void TriggerPools::add(Trigger trigger) {
    std::visit([this](auto& kind) { file(std::move(kind)); }, trigger);
}

void TriggerPools::file(TriggerStart trigger) {
    _start.emplace(Moment{}, Entry{std::move(trigger.callback)});
}

void TriggerPools::file(const TriggerTime& trigger) {
    double time = trigger.delay;
    _timed.emplace(time, Entry{trigger.callback});
    // The spans add up: a delay of 10 with spans 5 and 5 fires at 10, 15 and 20.
    for (const double span : trigger.nextTimes)
        _timed.emplace(time += span, Entry{trigger.callback});
}

void TriggerPools::file(TriggerDelayed trigger) {
    // Key 0 is due at the next `fireDue`, and only then does the delay start to count.
    _timed.emplace(0, Entry{std::move(trigger.callback), trigger.executionDelay});
}

void TriggerPools::file(TriggerWavedeclared trigger) {
    _declared.emplace(Moment{trigger.wavenumber, 0}, Entry{std::move(trigger.callback), trigger.executionDelay});
}

void TriggerPools::file(TriggerWaveFirstSpawn trigger) {
    _firstSpawn.emplace(Moment{trigger.wavenumber, 0}, Entry{std::move(trigger.callback), trigger.executionDelay});
}

void TriggerPools::file(TriggerWaveGroupStart trigger) {
    _groupStart.emplace(Moment{trigger.wavenumber, trigger.groupnumber},
                        Entry{std::move(trigger.callback), trigger.executionDelay});
}

void TriggerPools::fireStart() {
    if (!std::exchange(_started, true))
        fire(_start, {});
}

void TriggerPools::fireDue() {
    // An entry leaves the pool before it runs, so its callback may add triggers. One that is
    // already due runs in this same loop.
    while (!_timed.empty() && _timed.begin()->first <= _elapsed)
        run(std::move(_timed.extract(_timed.begin()).mapped()));
}

void TriggerPools::fireWaveDeclared(int wave) {
    fire(_declared, {wave, 0});
}

void TriggerPools::fireGroupStart(int wave, int group, bool firstOfWave) {
    if (firstOfWave)
        fire(_firstSpawn, {wave, 0});
    fire(_groupStart, {wave, group});
}

void TriggerPools::fire(Pool& pool, Moment moment) {
    while (!pool.empty() && pool.begin()->first == moment)
        run(std::move(pool.extract(pool.begin()).mapped()));
}

void TriggerPools::run(Entry entry) {
    // The new entry carries no delay, or it would be put off again each time.
    if (entry.executionDelay > 0)
        _timed.emplace(_elapsed + entry.executionDelay, Entry{std::move(entry.callback)});
    else if (entry.callback)
        entry.callback();
}

} // namespace world
