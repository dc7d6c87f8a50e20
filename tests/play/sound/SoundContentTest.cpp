/*
 * Checks the shipped sound files themselves and that the game finds enough of them. One test
 * decodes each file below the sound folder and looks at its channels, length and peak. The other
 * registers the recordings and counts them by name, while music tracks are looked up by their
 * path.
 */
#include "base/Files.h"
#include "media/audio/MediaAssetManager.h"
#include "platform/audio/Mp3Decoder.h"
#include "support/media/MediaFixture.h"

#include <gmock/gmock.h>

namespace play {
namespace {

/// What the battlefield and the tables name is looked up by the view's content test.
class SoundContent : public testing::Test {
protected:
    support::MediaFixture media{{.atlases = false}};
};

TEST_F(SoundContent, EveryFileDecodesToItsEndAndIsNeitherSilentNorClipped) {
    constexpr int AUDIBLE = 1000;
    // Full scale of a 16-bit sample, 32767, times 10 to the power of -1/20 gives 29204.
    constexpr int MINUS_ONE_DECIBEL = 29204;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(*media.assets.locate("assets/sound"))) {
        if (entry.is_directory())
            continue;
        SCOPED_TRACE(entry.path());
        // The folder two levels above a file decides the channels expected below:
        // music/menu/title.mp3 lies under music and must have two.
        const base::Bytes file = base::readFile(entry.path()).value();
        platform::Mp3Decoder decoder(file, platform::Mp3Decoder::Layout::AsRecorded);
        // Effects and radio lines are placed on the screen, which takes a mono recording.
        ASSERT_EQ(decoder.channels(), entry.path().parent_path().parent_path().filename() == "music" ? 2 : 1);
        const std::int64_t length = decoder.length();
        const auto samples = decoder.read(length);
        // The length counts samples per channel, so 1000 in stereo must give 2000. Fewer mean that
        // decoding stopped early.
        ASSERT_EQ(std::ssize(samples), length * decoder.channels());
        // Must come before minmax, which has no defined result for an empty range.
        ASSERT_FALSE(samples.empty());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max<int>(-lowest, highest),
                    testing::AllOf(testing::Gt(AUDIBLE), testing::Le(MINUS_ONE_DECIBEL)));
    }
}

TEST_F(SoundContent, TheInterfaceTheOrdersAndEveryMusicModeHaveTheirRecordings) {
    // The counts below see only what has been registered, so this comes first.
    media::MediaAssetManager().registerAll();
    for (const char* name : {"click", "rollover", "scroll"})
        EXPECT_GE(media.effects.recordings().count(name), 1) << name;
    // A recording rests for two minutes, so what is said often needs many.
    for (const char* code : {"wave", "select", "deploy", "death", "kill_common", "spot_common"})
        EXPECT_GE(media.radio.recordings().count(code), 5) << code;
    for (const char* code : {"retreat", "helicopter_select", "helicopter_attack", "bomber_select"})
        EXPECT_GE(media.radio.recordings().count(code), 2) << code;

    for (const char* track :
         {"menu/title", "menu/prepare", "menu/victory-1", "menu/victory-2", "menu/defeat", "menu/popup",
          "game/battle-1", "game/battle-2", "game/battle-3", "game/battle-4", "game/battle-5"})
        EXPECT_TRUE(media.assets.locate(fmt::format("assets/sound/music/{}.mp3", track))) << track;
}

} // namespace
} // namespace play
