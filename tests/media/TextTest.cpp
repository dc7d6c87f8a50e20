/*
 * Checks how style names combine into a text format, how counting fields reach their target, and
 * how placeholders in a clip are replaced by texts.
 */
#include "media/text/FontsAsset.h"
#include "media/text/LiveSmartTextField.h"
#include "support/media/MediaFixture.h"

#include <gtest/gtest.h>

namespace media {
namespace {

struct TextTest : testing::Test, support::MediaFixture {
    TextTest() : MediaFixture({.atlases = false}) {}
};

TEST(FontsAssetTest, ALaterStyleKeepsWhatItLeavesUnset) {
    // Extra spaces and unknown names are passed over without disturbing the styles around them.
    const display::TextFormat format = FontsAsset::getStyle(" caption  nonsense digit");
    EXPECT_EQ(format.size, 26);
    EXPECT_EQ(format.font, "Eurostile");
    EXPECT_TRUE(format.bold);
    EXPECT_EQ(FontsAsset::getStyle("nonsense"), display::TextFormat{});
}

TEST_F(TextTest, ACounterWaitsAndThenReachesItsTargetInASecond) {
    auto& money = vectorTree().add<LiveSmartTextField>(120, "$", "", "form-gameover-score");
    auto& minutes = vectorTree().add<LiveSmartTextField>(2.5, "", ":", "form-gameover-score");
    minutes.extend(2);
    // The first ninety steps are the wait. The next one adds a sixtieth of the target: 120 / 60 =
    // 2, and 2.5 / 60 shows as 1, padded to two digits. At the end the target itself is shown,
    // neither rounded nor padded.
    step(90);
    EXPECT_EQ(money.text(), "$0");
    step();
    EXPECT_EQ(money.text(), "$2");
    EXPECT_EQ(minutes.text(), "01:");
    step(100);
    EXPECT_EQ(money.text(), "$120");
    EXPECT_EQ(minutes.text(), "2.5:");
}

TEST_F(TextTest, PlaceholdersAreReplacedAtAnyDepth) {
    display::Container clip;
    // The text holds a backslash and an n, which become a real line break.
    auto& field = clip.add<display::Container>().add<display::TextField>("{START}\\n{BACK}");
    replacePlaceholdersInClip(clip);
    EXPECT_EQ(field.text(), "Start\nBack");
}

} // namespace
} // namespace media
