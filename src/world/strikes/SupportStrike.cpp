/*
 * Keeps the state of a support strike and signals real changes only.
 */
#include "world/strikes/SupportStrike.h"

#include <algorithm>

namespace world {

namespace {

template <typename T>
void assign(T& field, T value, const base::Signal<>& changed) {
    // The new value is stored before the signal, so listeners already read it.
    if (std::exchange(field, value) != value)
        changed.emit();
}

} // namespace

void SupportStrike::setEnabled(bool enabled) {
    assign(_enabled, enabled, statusChanged);
}

void SupportStrike::setReady(double ready) {
    assign(_ready, std::min(ready, 1.0), readyChanged);
}

void SupportStrike::setSpawnReady(double spawnReady) {
    assign(_spawnReady, std::min(spawnReady, 1.0), spawnReadyChanged);
}

void SupportStrike::recharge(double deltaTime) {
    // The stages run one after the other: with both times at 60, a strike starting from 0 and 0
    // needs 120 seconds.
    if (_spawnReady < 1)
        setSpawnReady(_spawnReady + deltaTime / spawnTime);
    else if (_ready < 1)
        setReady(_ready + deltaTime / prepareTime);
}

} // namespace world
