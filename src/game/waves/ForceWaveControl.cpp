/*
 * Follows the world's wait for a wave: each change of the wait dismisses the old markers and, when
 * a wave is waiting, puts up new ones. The markers report back through signals, which stop a drag,
 * disarm the other markers or force the wave. Their connections last only as long as the present
 * set of markers.
 */
#include "game/waves/ForceWaveControl.h"

#include "data/Resources.h"
#include "game/waves/ButtonForceWave.h"

#include <fmt/core.h>

namespace game {
namespace {

// The entry's own text wins; otherwise there is one line per unit, a name followed by "x 3" for
// three of them. The marker sizes its hint by these line breaks.
std::string hintOf(const world::SpawnInfo& entry) {
    if (!entry.text.empty())
        return entry.text;
    std::string hint;
    for (const auto& [unit, count] : entry.units)
        hint +=
            fmt::format("{}{} x {}", hint.empty() ? "" : "\n", data::Resources::getText(unit->code + "NAME"), count);
    return hint;
}

} // namespace

ForceWaveControl::ForceWaveControl(const Battle& battle, const display::DisplayObject& obstacle)
    : _battle(battle), _obstacle(obstacle) {
    _waitChanged = battle.world.waitWaveChanged.connect([this] {
        dismissMarkers();
        if (world::Wave* wave = _battle.world.currentWave(); wave && _battle.world.waitWave())
            showMarkers(*wave);
    });
}

void ForceWaveControl::showMarkers(world::Wave& wave) {
    for (const world::SpawnInfo& entry : wave.getSpawnInfo())
        if (entry.hasHint())
            addMarker(entry);
    _markerConnections += wave.progressChanged.connect([this, &wave] {
        for (ButtonForceWave* marker : _markers)
            marker->setProgress(wave.progress());
    });
}

void ForceWaveControl::addMarker(const world::SpawnInfo& entry) {
    auto& marker = _battle.menuLayer.add<ButtonForceWave>(fmt::format("forceWave{}", _markers.size()),
                                                          view::View::transform3DToScreen({entry.x, entry.y, 0}),
                                                          base::toRadians(entry.w), hintOf(entry), _obstacle);
    // Beneath an open ring menu, which must keep all of its cells.
    _battle.menuLayer.setChildIndex(marker, _battle.world.getLocations().size());
    _markers.push_back(&marker);
    _markerConnections += marker.pressed.connect([this] { _battle.semaphore.stopDrag(); });
    _markerConnections += marker.forceWave.connect([this] { force(); });
    _markerConnections += marker.armed.connect([this, &marker](bool byTap) {
        for (ButtonForceWave* other : _markers)
            if (other != &marker)
                other->hideHint();
        if (byTap)
            tapped.emit();
    });
}

void ForceWaveControl::hideHints() {
    for (ButtonForceWave* marker : _markers)
        marker->hideHint();
}

void ForceWaveControl::dismissMarkers() {
    // Cut first, so that a marker that is still fading can neither force a wave nor receive
    // progress. The list is emptied before the fading starts, so a second call finds nothing to
    // fade.
    _markerConnections.clear();
    for (ButtonForceWave* marker : std::exchange(_markers, {}))
        marker->fadeOut();
}

void ForceWaveControl::force() {
    if (_battle.state.isBlocked())
        return;
    _battle.state.set(State::Play);
    // A refused order leaves the markers standing, so the player can try again.
    if (_battle.orders.forceWave())
        dismissMarkers();
}

} // namespace game
