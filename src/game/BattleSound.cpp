/*
 * Ties sound and music to the course of a battle. `follow` puts the music into its preparing mode
 * at once, then connects handlers that pause and resume both managers with the battle state and
 * move the music on when a wave starts.
 */
#include "game/BattleSound.h"

#include "media/audio/MusicManager.h"
#include "media/audio/SoundManager.h"

namespace game::BattleSound {
namespace {

using media::MusicManager;
using media::MusicMode;
using media::PauseReason;
using media::SoundManager;

/// At game over the sound runs on, until the closing dialog sets its own music.
void followState(State state) {
    if (state == State::Play) {
        SoundManager::getInstance().resume(PauseReason::Battle);
        MusicManager::getInstance().resume(PauseReason::Battle);
    } else if (state == State::Pause) {
        // Pause and resume name the same reason, so the two calls belong together.
        SoundManager::getInstance().pause(PauseReason::Battle);
        MusicManager::getInstance().pause(PauseReason::Battle);
    }
}

// The first wave finds the preparing mode and enters the game mode; later waves find the game mode
// and change the track instead.
void playWaveMusic() {
    MusicManager& music = MusicManager::getInstance();
    if (music.state() == MusicMode::Game)
        music.switchTrack(true, true);
    else
        music.setState(MusicMode::Game);
}

} // namespace

base::Connections follow(const Battle& battle, bool announceWaves) {
    media::BroadcastManager::getInstance().allowAllBroadcastCodes();
    // Set before the handlers are connected, so that no wave can start its music and then be
    // overridden here.
    MusicManager::getInstance().setState(MusicMode::Prepare);

    base::Connections connections;
    connections += battle.state.changed.connect(followState);
    connections += battle.world.started.connect(playWaveMusic);
    if (announceWaves)
        connections += battle.world.started.connect([] { view::View::playBroadcast("wave"); });
    return connections;
}

} // namespace game::BattleSound
