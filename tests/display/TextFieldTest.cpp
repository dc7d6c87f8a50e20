/*
 * Checks the layout and drawing of text fields against numbers that can be worked out by hand. The
 * fixture registers a typeface and a bitmap font of solid blocks, and addText puts a field of size
 * 10 under the root. Tests then change the field and read back its bounds, its width or the pixels
 * of the rendered stage.
 */
#include "display/text/TextField.h"

#include "base/Files.h"
#include "display/DisplayTest.h"

namespace display {
namespace {

/// Letters are green blocks of 8 x 10 that advance by 10.
constexpr std::string_view BLOCK_FONT = R"(<font><info face="blocks" size="10"/><common lineHeight="12" base="10"/>
    <chars><char id="32" xadvance="10"/><char id="97" width="8" height="10" xadvance="10"/>
    <char id="98" width="8" height="10" xadvance="10"/></chars>
    <kernings><kerning first="97" second="98" amount="-2"/></kernings></font>)";

class TextFieldTest : public DisplayTest {
protected:
    TextFieldTest() {
        Fonts::getInstance().addTypeface("Play",
                                         base::readFile(BUILD_DIR "/share/roadhold/fonts/Play-Regular.ttf").value());
        Fonts::getInstance().addBitmapFont("", plainTexture(GREEN), BLOCK_FONT);
    }

    // Size 10 is the block font's own size, so its advances count unscaled. White leaves the green
    // of the blocks as it is, which lets a test compare pixels with GREEN.
    TextField& addText(const char* text, const char* font, Align align = Align::Left) {
        return root.add<TextField>(text, TextFormat{.font = font, .size = 10, .color = WHITE, .align = align});
    }
};

TEST_F(TextFieldTest, MeasuresWithKerningAndLineBreaks) {
    // The widest line is "aaa" with 3 x 10 = 30. The empty line counts as well, so the height is 3
    // x 12 = 36.
    EXPECT_EQ(addText("ab\n\naaa", "blocks").bounds(), (Rect{0, 0, 30, 36}));
    EXPECT_DOUBLE_EQ(addText("ab", "blocks").textWidth(), 18);
    EXPECT_LT(addText("AV", "Play").textWidth(), addText("A", "Play").textWidth() + addText("V", "Play").textWidth());
}

TEST_F(TextFieldTest, WrapsAndAlignsFourWays) {
    // Within 60, "a aa" takes 40 and "aaa" goes to the second line. The 20 left over shift the
    // first line by 0, 10 or 20, or all go into its one space when justified.
    const std::pair<Align, const char*> firstLines[] = {
        {Align::Left, "#.##.."}, {Align::Center, ".#.##."}, {Align::Right, "..#.##"}, {Align::Justify, "#...##"}};
    for (const auto& [align, expected] : firstLines) {
        auto& field = addText("a aa aaa", "blocks", align);
        field.wrapAt(60);
        std::string seen;
        // One sample in each cell of 10, at x = 4, 14 and so on to 54, falls inside a block 8
        // wide.
        for (double x = 4; x < 60; x += 10)
            seen += colorAt({x, 5}) == GREEN ? '#' : '.';
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(field.numLines(), 2);
        // The next field is drawn at the same place, so this one must not show through.
        field.removeFromParent();
    }
}

TEST_F(TextFieldTest, AnAnchorHoldsWhileTheTextChanges) {
    auto& field = addText("a", "blocks");
    field.setPosition(100, 50);
    field.setAnchor(Align::Right, VerticalAlign::Center);
    field.setText("aaa");
    // The right edge stays at 100 and the middle at 50: 100 - 30 = 70 and 50 - 12 / 2 = 44.
    EXPECT_EQ(field.bounds(), (Rect{70, 44, 30, 12}));
}

TEST_F(TextFieldTest, ReportsOverflowAndCanShrinkToFit) {
    auto& field = addText("aaaaa", "blocks");
    field.setWidth(50);
    EXPECT_FALSE(field.overflows());
    field.setWidth(40);
    EXPECT_TRUE(field.overflows());
    // Five letters without a space offer no place to wrap, so the word itself is split, and that
    // still counts as overflow.
    field.setWordWrap(true);
    EXPECT_TRUE(field.overflows()) << "a word was cut";
    field.setShrinkToFit(true);
    EXPECT_FALSE(field.overflows());
    EXPECT_NEAR(field.textWidth(), 40, 1.5);
}

TEST_F(TextFieldTest, FallsBackOnATypefaceAndNamesWhatNobodyHas) {
    auto& field = addText("aЖ\u4E2D", "blocks");
    EXPECT_EQ(field.missingGlyphs(), U"\u4E2D");
    // The "a" alone advances by 10, so the rest has to come from beyond the block font.
    EXPECT_GT(field.textWidth(), 15);
    EXPECT_THROW(Fonts::getInstance().addTypeface("Bad", base::Bytes(100, 1)), base::Error);
}

TEST_F(TextFieldTest, LettersAreSharpAfterMovingScalingAndALostContext) {
    auto& field = addText("Hold Рубеж", "Play");
    field.setPosition(10, 10);
    const platform::Bitmap sharp = screenshot();
    EXPECT_GT(std::ranges::count(sharp.pixels(), 0xFFFFFFFF), 50);

    field.setPosition(10.2, 10.1);
    // Rendering at other scales in between must leave no trace once the scale is back at 1.
    for (const double scale : {3.0, 1.1, 1.0}) {
        field.setScale(scale);
        stage().render();
    }
    send(platform::WindowNotice::ContextLost);
    // Equality to the pixel also means that the fractions of 10.2 and 10.1 do not blur the
    // letters.
    EXPECT_TRUE(screenshot() == sharp);
}

} // namespace
} // namespace display
