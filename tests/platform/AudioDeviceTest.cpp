/*
 * Plays a short tone through the audio device and measures the samples it renders, so that volume,
 * pan, looping, chaining and pausing are judged by ear, as it were. The parameterised tests run
 * once for each kind of source, which must all behave alike. Time passes only when a test renders
 * samples, through `listen` or directly, and so the results do not depend on the speed of the
 * machine.
 */
#include "platform/audio/AudioDevice.h"

#include "base/Files.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr int SAMPLES_PER_TICK = AudioDevice::SAMPLE_RATE / 60;
constexpr double TONE_SECONDS = 0.5;
constexpr const char* TONE_FILE = SOURCE_DIR "/tests/platform/tone.mp3";

/// An effect, a stream in memory, or a stream that reads its file as it plays.
enum class Source { Effect, Stream, File };

/// Half a second of 440 Hz: a whole number of waves, so that a true loop has no seam.
Sound tone(Source source) {
    if (source == Source::File)
        return Sound(std::filesystem::path(TONE_FILE));
    return Sound(base::readFile(TONE_FILE).value(),
                 source == Source::Effect ? Sound::Kind::Effect : Sound::Kind::Stream);
}

struct Loudness {
    double left = 0;
    double right = 0;
    /// The longest run of near silence on the left, in samples.
    int longestGap = 0;
};

class AudioDeviceTest : public testing::TestWithParam<Source> {
protected:
    // Renders tick by tick, with an `update` after each as in a running game loop. The result is
    // the mean size of the samples on each side; a silent run is counted across ticks but starts
    // afresh with each call.
    Loudness listen(double seconds) {
        Loudness heard;
        int gap = 0;
        const auto ticks = std::lround(seconds * 60);
        for (long tick = 0; tick < ticks; ++tick) {
            const auto samples = device.render(SAMPLES_PER_TICK);
            // The samples alternate between left and right, so one step covers a pair.
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                heard.left += std::abs(samples[i]) / static_cast<double>(ticks * SAMPLES_PER_TICK);
                heard.right += std::abs(samples[i + 1]) / static_cast<double>(ticks * SAMPLES_PER_TICK);
                gap = std::abs(samples[i]) < 0.02 ? gap + 1 : 0;
                heard.longestGap = std::max(heard.longestGap, gap);
            }
            device.update();
        }
        return heard;
    }

    // The first tenth of a second is left out of the measurement. The channel is dropped on
    // return, which silences the sound before the next one is measured.
    Loudness listenTo(const PlayOptions& options) {
        const auto channel = device.play(sound, options);
        listen(0.1);
        return listen(0.2);
    }

    AudioDevice device{AudioOutput::Loopback};
    Sound sound = tone(GetParam());
};

TEST_P(AudioDeviceTest, VolumeAndPanShapeWhatIsHeard) {
    const Loudness plain = listenTo({});
    EXPECT_GT(plain.left, 0.15);
    EXPECT_NEAR(plain.left, plain.right, 0.01);
    EXPECT_NEAR(listenTo({.volume = 0.5}).left, plain.left / 2, 0.01);
    const Loudness right = listenTo({.pan = 1});
    EXPECT_GT(right.right, 10 * right.left);
    const Loudness leftish = listenTo({.pan = -0.4});
    EXPECT_GT(leftish.left, 1.3 * leftish.right);
    EXPECT_GT(leftish.right, 0.02);
}

TEST_P(AudioDeviceTest, PanSharesThePowerOfACentredSoundAndNeverAddsToIt) {
    const auto rootMeanSquares = [&](double pan) {
        const auto channel = device.play(sound, {.volume = 0.25, .pan = pan});
        listen(0.05);
        std::array<double, 2> sums{};
        const auto samples = device.render(AudioDevice::SAMPLE_RATE / 5);
        for (std::size_t i = 0; i < samples.size(); ++i)
            sums.at(i % 2) += samples[i] * samples[i];
        // Half the number of samples belongs to each side, hence the division by two.
        return std::array{std::sqrt(sums[0] / (samples.size() / 2.0)), std::sqrt(sums[1] / (samples.size() / 2.0))};
    };
    const auto centred = rootMeanSquares(0);
    const double power = centred[0] * centred[0] + centred[1] * centred[1];
    for (const double pan : {-1.0, -0.75, -0.5, -0.25, 0.25, 0.5, 0.75, 1.0}) {
        const auto [left, right] = rootMeanSquares(pan);
        // The pan from -1 to 1 becomes an angle from 0 to a right angle. At 0 both sides get the
        // cosine and sine of 45 degrees, about 0.71; at 1 the left gets nothing and the right the
        // whole power. The squares of the two always add up to one.
        const double angle = (pan + 1) * std::numbers::pi / 4;
        EXPECT_NEAR(left, std::sqrt(power) * std::cos(angle), 0.01 * std::sqrt(power)) << pan;
        EXPECT_NEAR(right, std::sqrt(power) * std::sin(angle), 0.01 * std::sqrt(power)) << pan;
        EXPECT_LE(left * left + right * right, power * 1.02) << pan;
    }
}

TEST_P(AudioDeviceTest, StartsAtAnOffsetPausesAndReportsItsEndOnce) {
    EXPECT_NEAR(sound.duration(), TONE_SECONDS, 1e-4);
    auto channel = device.play(sound, {.startSeconds = 0.2});
    int ends = 0;
    const auto connection = channel->soundComplete.connect([&] {
        ++ends;
        // The handler lets go of the channel that is just reporting its end, which the device must
        // withstand.
        channel.reset();
    });
    listen(0.1);
    EXPECT_NEAR(channel->position(), 0.3, 0.01);

    channel->pause();
    EXPECT_LT(listen(1).left, 0.005);
    channel->resume();
    // The tone stood at 0.3 seconds when paused, so this brings it to 0.45, short of its end at
    // 0.5. The next 0.2 seconds take it past.
    listen(0.15);
    EXPECT_EQ(ends, 0);
    listen(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(device.activeChannels(), 0);
}

TEST_P(AudioDeviceTest, LoopsAndChainsWithoutAGap) {
    // A wave passes through zero twice in each period, and the few samples around it count as near
    // silence without being a gap.
    constexpr int ZERO_CROSSING_SAMPLES = 8;
    auto channel = device.play(sound, {.loop = true});
    listen(0.1);
    EXPECT_LE(listen(3).longestGap, ZERO_CROSSING_SAMPLES);

    int followers = 2;
    // Two followers make three tones, 1.5 seconds in all. Listening stops at 1.45, before the end,
    // and the last tenth then goes beyond it.
    channel = device.play(sound, {.next = [&] { return followers-- > 0 ? std::optional(sound) : std::nullopt; }});
    listen(0.1);
    EXPECT_LE(listen(1.35).longestGap, ZERO_CROSSING_SAMPLES);
    listen(0.1);
    EXPECT_TRUE(channel->ended());
}

TEST_P(AudioDeviceTest, ChannelsMixAndADroppedOneFallsSilent) {
    auto first = device.play(sound, {.volume = 0.4, .loop = true});
    const auto second = device.play(sound, {.volume = 0.4, .loop = true});
    // Both tones start together and so run in phase: their sizes add up, and dropping one leaves
    // half.
    const double both = listen(0.5).left;
    first.reset();
    EXPECT_NEAR(listen(0.5).left, both / 2, 0.01);
}

TEST_P(AudioDeviceTest, AFileThatIsNoSoundGivesNoChannel) {
    // A file source gets a path, the others the bytes. The first call thus tries content that is
    // no sound, and the second a file that does not exist or no bytes at all.
    const auto junk = [](std::string_view file, base::Bytes bytes) {
        if (GetParam() == Source::File)
            return Sound(std::filesystem::path(SOURCE_DIR) / file);
        return Sound(std::move(bytes), GetParam() == Source::Effect ? Sound::Kind::Effect : Sound::Kind::Stream);
    };
    EXPECT_EQ(device.play(junk("tests/platform/AudioDeviceTest.cpp", base::Bytes(5000, 7))), nullptr);
    EXPECT_EQ(device.play(junk("tests/platform/missing.mp3", {}), {.loop = true}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sources, AudioDeviceTest, testing::Values(Source::Effect, Source::Stream, Source::File));

TEST(AudioOutputTest, WithoutADeviceNothingPlaysAndChannelsMayOutliveOne) {
    const Sound sound = tone(Source::Effect);
    EXPECT_EQ(AudioDevice(AudioOutput::None).play(sound), nullptr);

    // The device is a temporary that is gone after this line. The channel remains valid to call
    // and counts as ended.
    const auto channel = AudioDevice(AudioOutput::Loopback).play(sound);
    channel->setVolume(0.5);
    channel->resume();
    EXPECT_TRUE(channel->ended());
}

} // namespace
} // namespace platform
