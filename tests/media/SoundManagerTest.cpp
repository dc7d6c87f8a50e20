/*
 * Checks sound effects and spoken radio lines by what the loopback output gives out and by what
 * the managers report as playing. Both fixtures register tones of one second, and the tests reckon
 * with that length to tell whether a sound has ended, gone on or started again. Asking `silent` or
 * `level` also moves time on, by two steps and a fifth of a second.
 */
#include "media/AudioFixture.h"

#include <gmock/gmock.h>

namespace media {
namespace {

class SoundManagerTest : public AudioFixture {
protected:
    SoundManagerTest() {
        for (const char* name : {"shot", "engine", "blast", "click"})
            effects.setSound(name, platform::Sound(toneFile()));
    }

    // Counts the requests that gave a handle; an empty one means that the request was refused.
    int play(const char* name, int times, const SfxOptions& options = {}) {
        int accepted = 0;
        for (int request = 0; request < times; ++request)
            accepted += effects.playSFX(name, options) ? 1 : 0;
        return accepted;
    }
};

TEST_F(SoundManagerTest, VolumeAndPanFollowTheHandle) {
    const SoundHandle engine = effects.playSFX("engine", {.loop = true});
    const Peaks centred = peaks();
    EXPECT_GT(centred.left, 0.1);
    EXPECT_NEAR(centred.left, centred.right, 0.01);

    engine->setSoundTransform({.volume = 0.5});
    EXPECT_NEAR(level() / centred.left, 0.5, 0.03);

    engine->setSoundTransform({.pan = 1});
    const Peaks panned = peaks();
    EXPECT_GT(panned.right, 5 * panned.left);
}

TEST_F(SoundManagerTest, RefusesRequestsOverItsLimitsUntilEffectsEnd) {
    EXPECT_EQ(play("shot", 11), 10);
    // Ten shots, ten blasts and ten loops make thirty effects. The click is then refused although
    // none of its own kind is playing.
    EXPECT_EQ(play("blast", 10) + play("engine", 10, {.loop = true}), 20);
    EXPECT_FALSE(effects.playSFX("click"));

    advance(1.5);
    EXPECT_EQ(effects.playingCount(), 10) << "only the loops are left";
    effects.setMaxIdenticalSounds(2);
    EXPECT_EQ(play("shot", 3), 2);

    effects.stopAllSfx();
    EXPECT_TRUE(silent());
    EXPECT_EQ(play("engine", 3), 2);
}

TEST_F(SoundManagerTest, DelayedEffectsStartTogetherUpToTheChannelLimit) {
    // Delayed requests are all accepted, even beyond the ten identical ones allowed above. The
    // limit on channels is applied when they start, on the next step.
    EXPECT_EQ(play("shot", 40, {.delayPlay = true}), 40);
    EXPECT_EQ(effects.playingCount(), 0);
    step();
    EXPECT_EQ(effects.playingCount(), SoundManager::MAX_SOUND_CHANNELS);
}

TEST_F(SoundManagerTest, StoppingWithdrawsAnEffectThatStillWaits) {
    effects.stopSFX(effects.playSFX("engine", {.loop = true, .delayPlay = true}));
    // `silent` steps the fixture, so an effect still waiting would have started by now and be
    // heard.
    EXPECT_TRUE(silent());
    play("engine", 1, {.loop = true, .delayPlay = true});
    effects.stopAllSfx();
    EXPECT_TRUE(silent());
}

TEST_F(SoundManagerTest, FocusDoesNotWakeAPausedBattleWhoseEffectsLaterGoOnInPlace) {
    play("shot", 1);
    advance(0.5);
    // This one starts halfway through and is paused before its first step, so both effects have
    // half a second left when the battle resumes. Started from the beginning, they would still be
    // playing at the final check.
    play("blast", 1, {.relativePosition = 0.5, .delayPlay = true});
    effects.pause(PauseReason::Battle);
    effects.pause(PauseReason::Focus);
    advance(2);
    effects.resume(PauseReason::Focus);
    EXPECT_TRUE(silent());

    effects.resume(PauseReason::Battle);
    EXPECT_FALSE(silent());
    advance(0.5);
    EXPECT_EQ(effects.playingCount(), 0);
}

TEST_F(SoundManagerTest, ResumingDoesNotRestartWhatWasNeverPaused) {
    effects.pause(PauseReason::Battle);
    // An effect begun during the pause plays at once. It is over about 1.2 seconds later, so one
    // restarted by `resume` would still count as playing.
    play("click", 1);
    EXPECT_FALSE(silent());
    advance(0.5);
    effects.resume(PauseReason::Battle);
    advance(0.5);
    EXPECT_EQ(effects.playingCount(), 0);
}

TEST_F(SoundManagerTest, UnknownNamesAndEffectsSwitchedOffAreSilent) {
    EXPECT_FALSE(effects.playSFX("kazoo"));
    EXPECT_THAT(effects.recordings().missing(), testing::ElementsAre("kazoo"));
    effects.setAllowSFX(false);
    EXPECT_FALSE(effects.playSFX("shot"));
}

class BroadcastManagerTest : public AudioFixture {
protected:
    BroadcastManagerTest() {
        for (const char* code : {"wave", "deploy", "death"})
            radio.setBroadcast(code, platform::Sound(toneFile()));
    }

    void stack(const char* code) { radio.playBroadcast(code, 1, 0, BroadcastMode::Stack); }
};

TEST_F(BroadcastManagerTest, SpeaksOneLineAtATimeAndQueuesOnlyOnRequest) {
    radio.playBroadcast("wave");
    radio.playBroadcast("deploy");
    // "deploy" was refused because "wave" was speaking, while "death" waits its turn. Had both
    // been queued, "deploy" would be heard next.
    stack("death");
    EXPECT_FALSE(silent());
    EXPECT_EQ(radio.currentCode(), "wave");
    advance(1.2);
    EXPECT_EQ(radio.currentCode(), "death");

    stack("deploy");
    radio.stopBroadcast();
    advance(1.5);
    EXPECT_EQ(radio.currentCode(), "");
}

TEST_F(BroadcastManagerTest, HoldsARecordingBackForTwoMinutesAndSkipsSilencedCodes) {
    radio.playBroadcast("wave");
    radio.stopBroadcast();
    radio.disallowBroadcastByCode("deploy");
    // The time runs from the playing, even though it was stopped at once: 119 seconds are too few,
    // 121 enough. "deploy" has not played before, so only its silenced code holds it back.
    clock().advance(119);
    radio.playBroadcast("wave");
    radio.playBroadcast("deploy");
    EXPECT_EQ(radio.currentCode(), "");

    clock().advance(2);
    radio.playBroadcast("wave");
    EXPECT_EQ(radio.currentCode(), "wave");
}

} // namespace
} // namespace media
