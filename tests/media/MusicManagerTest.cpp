/*
 * Drives the music manager through modes, pauses and popups on the loopback output, and judges it
 * by the loudness heard, the current track and the number of active channels. The fixture first
 * registers tracks for each mode. Two kinds of time are used: `advance` lets the players run on,
 * while `clock().advance` moves the clock by which a track's freshness is judged.
 */
#include "media/AudioFixture.h"
#include "media/audio/SoundComposition.h"

namespace media {
namespace {

using enum MusicMode;

class MusicManagerTest : public AudioFixture {
protected:
    static constexpr int TRACK_SECONDS = 12;

    MusicManagerTest() {
        music.setTrack(plain("title"), {Main});
        music.setTrack(plain("prepare"), {Menu, Prepare});
        music.setTrack(plain("victory-1"), {Win});
        music.setTrack(plain("victory-2"), {Win});
        music.setTrack(loop("battle-1"), {Game});
        music.setTrack(loop("battle-2"), {Game});
        music.setPopupSound(loop("popup"));
    }

    static std::unique_ptr<SoundItem> plain(const char* name) {
        return std::make_unique<SoundItem>(platform::Sound(toneFile(TRACK_SECONDS), platform::Sound::Kind::Stream),
                                           name);
    }

    static std::unique_ptr<SoundItem> loop(const char* name) {
        // A composition made of one second of tone goes on past its end, unlike the plain tracks,
        // which run out after twelve seconds.
        return std::make_unique<SoundComposition>(
            std::vector{platform::Sound(toneFile(), platform::Sound::Kind::Stream)}, name);
    }

    /// Gives the level at full volume.
    double fadeInto(MusicMode mode) {
        music.setState(mode);
        advance(3);
        return level();
    }

    int channels() { return runtime().audio().activeChannels(); }
};

TEST_F(MusicManagerTest, FadesInOverThreeSecondsAndOutToAPauseOverTwo) {
    music.setState(Game);
    // Measuring takes time too: `level` steps twice and then records a fifth of a second. In a
    // rising fade its loudest samples come at the end of that window, near 1.5 of 3 seconds; in
    // the falling one below they come at its start, near 1 of 2 seconds.
    advance(1.27);
    const double halfIn = level();
    advance(2);
    const double full = level();
    EXPECT_NEAR(halfIn / full, 0.5, 0.05);

    music.pause(PauseReason::Battle);
    advance(0.97);
    EXPECT_NEAR(level() / full, 0.5, 0.05);
    advance(1);
    EXPECT_TRUE(silent());
}

TEST_F(MusicManagerTest, CalmModesKeepAFreshTrackWhileBattlesAndResultsAlwaysSwitch) {
    music.setState(Main);
    // "title" is registered for Main alone, but it is still fresh and so plays on in Menu.
    music.setState(Menu);
    EXPECT_EQ(music.currentTrack(), "title");
    clock().advance(46);
    music.setState(Prepare);
    EXPECT_EQ(music.currentTrack(), "prepare");

    fadeInto(Game);
    const std::string battle(music.currentTrack());
    EXPECT_TRUE(battle.starts_with("battle"));
    EXPECT_EQ(channels(), 1) << "the tracks faded out have stopped";
    music.switchTrack(true, true);
    EXPECT_EQ(music.currentTrack(), battle);
    clock().advance(46);
    music.switchTrack(true, true);
    EXPECT_NE(music.currentTrack(), battle);

    music.setState(Win);
    music.setState(Menu);
    EXPECT_TRUE(music.currentTrack().starts_with("victory"));
}

TEST_F(MusicManagerTest, AnEndedTrackIsFollowedOnlyByAnotherOfItsMode) {
    music.setState(Win);
    const std::string first(music.currentTrack());
    advance(TRACK_SECONDS + 2);
    EXPECT_NE(music.currentTrack(), first);
    EXPECT_FALSE(silent());

    clock().advance(46);
    // Prepare has a single track, so nothing may follow it once its twelve seconds are over.
    music.setState(Prepare);
    advance(TRACK_SECONDS + 2);
    EXPECT_TRUE(silent());

    EXPECT_GT(fadeInto(Menu), 0.1) << "silence does not carry over into the next mode";
}

TEST_F(MusicManagerTest, AVolumeChangeKeepsAPendingStopOrPause) {
    fadeInto(Game);
    music.setPopup(true);
    advance(2.1);
    music.setPopup(false);
    music.pause(PauseReason::Battle);
    advance(0.5);
    SoundManager::setAllowMusic(false);
    EXPECT_TRUE(silent());
    SoundManager::setAllowMusic(true);
    advance(2);
    EXPECT_TRUE(silent());
    // Two fades were under way when music was switched off and on. One channel is left, so the
    // popup's fade still ended in a stop and the battle's in a pause.
    EXPECT_EQ(channels(), 1);
}

TEST_F(MusicManagerTest, ResumingDuringThePauseFadeGoesOnInPlace) {
    const double full = fadeInto(Prepare);
    music.pause(PauseReason::Battle);
    advance(1);
    music.resume(PauseReason::Battle);
    EXPECT_GT(level() / full, 0.5);
    advance(2);
    EXPECT_NEAR(level(), full, 0.01);
    // By now the track has played for more than 13 seconds, counting the measurements, and has
    // ended. Had it been restarted on resuming, it would be under 10 seconds in.
    advance(TRACK_SECONDS - 5);
    EXPECT_EQ(channels(), 0) << "a restarted track would still be playing";
}

TEST_F(MusicManagerTest, APausedBattleStaysSilentUntilItsModeEnds) {
    const double full = fadeInto(Prepare);
    music.pause(PauseReason::Battle);
    music.pause(PauseReason::Focus);
    // Each reason is lifted on its own, so the battle's pause outlasts the return of the focus.
    music.resume(PauseReason::Focus);
    music.setPopup(true);
    advance(2.1);
    EXPECT_NEAR(level(), full, 0.01) << "the popup track is heard";
    music.setPopup(false);
    advance(2.1);
    EXPECT_TRUE(silent());

    EXPECT_NEAR(fadeInto(Menu), full, 0.01);
    EXPECT_EQ(music.currentTrack(), "prepare");
}

} // namespace
} // namespace media
