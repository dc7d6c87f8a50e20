/*
 * Draws small scenes and judges them by the pixels read back and by the figures the renderer
 * keeps, such as draw calls, triangles and redrawn layers. The pixels show that batching, caching
 * and redrawing change nothing that is seen; the figures show that the work was really saved. The
 * window has two pixels to the unit, so an area of one square unit covers four pixels. Colours are
 * compared through shows with a small tolerance, while whole pictures have to be equal.
 */
#include "base/Math.h"
#include "base/Random.h"
#include "display/DisplayTest.h"
#include "display/render/Gpu.h"
#include "display/scene/BoxImage.h"
#include "display/scene/QuadBatch.h"
#include "display/texture/TextureAtlas.h"

namespace display {
namespace {

class RenderTest : public DisplayTest {
protected:
    // Renders first, so the figures belong to the frame drawn by this call.
    const RenderStats& draw() {
        stage().render();
        return stage().renderStats();
    }

    /// Red, with a green middle of 10 x 10.
    static Texture framedTexture() {
        platform::Bitmap bitmap(30, 30, 0xFF000000 | RED);
        for (int i = 0; i < 100; ++i)
            bitmap.setPixel(10 + i % 10, 10 + i / 10, 0xFF000000 | GREEN);
        return Texture::fromBitmap(bitmap);
    }
};

TEST_F(RenderTest, ConcaveShapesAreFilledEvenlyWithSoftEdges) {
    // Three quarters of a ring with radii 20 and 40. At half opacity a full pixel has level 128,
    // so one covered twice by overlapping triangles would come out brighter and fail the check on
    // 129.
    root.add<Shape>().fill(Path::sector({50, 50}, 40, 0, 1.5 * base::PI, 20), {WHITE, 0.5});
    const platform::Bitmap picture = screenshot();
    double area = 0;
    int softPixels = 0;
    for (const std::uint32_t pixel : picture.pixels()) {
        const auto level = pixel & 0xFF;
        ASSERT_LE(level, 129U);
        // Level 128 counts as one whole pixel, and four pixels make a square unit.
        area += level / 128.0 / 4;
        softPixels += level > 20 && level < 100 ? 1 : 0;
    }
    EXPECT_NEAR(area, 0.75 * base::PI * (40 * 40 - 20 * 20), 15);
    EXPECT_GT(softPixels, 200);
}

TEST_F(RenderTest, GradientsAndPatternsPaintShapes) {
    addBox(root, {0, 0, 100, 10}, Paint::linear({0, 0}, {100, 0}, {{0, {RED}}, {1, {BLUE}}}));
    // The radii are 40 and 20, so (60, 40) lies halfway out and shows half of white, while the
    // corner at (1, 21) is outside the ellipse.
    addBox(root, {0, 20, 80, 40}, Paint::radial({40, 40}, 40, 20, {{0, {WHITE}}, {1, {WHITE, 0}}}));
    addBox(root, {100, 0, 90, 90}, Paint::pattern(framedTexture(), Matrix::translation(100, 0)));
    EXPECT_TRUE(shows({50, 5}, 0x7F0080));
    EXPECT_TRUE(shows({60, 40}, 0x7E7E7E));
    EXPECT_TRUE(shows({1, 21}, BLACK));
    // 175 is 75 into the pattern, which repeats every 30: 75 - 60 = 15 falls in the green middle,
    // as does 45 - 30.
    EXPECT_TRUE(shows({175, 45}, GREEN));
}

TEST(Gradients, AreSharedWithinARunAndNotWithTheNext) {
    const std::vector<GradientStop> stops{{0, {RED}}, {1, {BLUE}}};
    // Kept beyond the first run, so that a gradient handed on to the second would be recognised.
    Texture fromFirstRun;
    {
        const support::DisplayHarness run;
        fromFirstRun = Paint::linear({0, 0}, {10, 0}, stops).texture();
        // The stops decide the texture, not the end points; a radial gradient with the same stops
        // has its own.
        EXPECT_EQ(Paint::linear({5, 0}, {50, 0}, stops).texture(), fromFirstRun);
        EXPECT_NE(Paint::radial({0, 0}, 10, 10, stops).texture(), fromFirstRun);
    }
    const support::DisplayHarness run;
    EXPECT_NE(Paint::linear({0, 0}, {10, 0}, stops).texture().page(), fromFirstRun.page());
}

TEST_F(RenderTest, AtlasRegionsKeepTheirTrimmedPlaceAtAnyScale) {
    // All figures are divided by the scale of 2. The region becomes the green middle at (10, 10),
    // and the frame is 50 wide with the dot at (20, 10), so (15, 15) lies in the trimmed, empty
    // margin.
    const auto atlas = TextureAtlas::fromXml(framedTexture(), R"(<TextureAtlas><SubTexture name="dot" x="20" y="20"
        width="20" height="20" frameX="-40" frameY="-20" frameWidth="100" frameHeight="60"/></TextureAtlas>)",
                                             2);
    EXPECT_EQ(root.add<Image>(atlas.getTexture("dot")).width(), 50);
    EXPECT_TRUE(shows({25, 15}, GREEN));
    EXPECT_TRUE(shows({15, 15}, BLACK));
    EXPECT_FALSE(atlas.getTexture("other"));
    EXPECT_THROW((void)TextureAtlas::fromXml({}, "<TextureAtlas><SubTexture/></TextureAtlas>"), base::Error);
}

TEST_F(RenderTest, NineSlicesStretchAndTilesRepeatUpToTheirEdge) {
    // Borders of 10 drawn at half scale are 5 wide, so (2, 20) is in the left border and (15, 10)
    // already in the stretched middle.
    root.add<NineSliceImage>(framedTexture(), Rect{10, 10, 10, 10}, 0.5).setSize(90, 40);
    EXPECT_TRUE(shows({2, 20}, RED));
    EXPECT_TRUE(shows({15, 10}, GREEN));

    // The second tile starts at 30 and its green runs from 40 to 50, but is cut at 47. So 45 is
    // green and 48 empty, for the image and the batch alike.
    root.add<TiledImage>(framedTexture(), 47, 30).setY(50);
    root.add<QuadBatch>().addTiled(framedTexture(), 47, 30, Matrix::translation(100, 50));
    for (const double left : {0, 100}) {
        EXPECT_TRUE(shows({left + 45, 65}, GREEN));
        EXPECT_TRUE(shows({left + 48, 65}, BLACK));
    }
}

TEST_F(RenderTest, ColourEffectsReachTheChildren) {
    addBox(root, {0, 0, 200, 100}, 0x000040);
    auto& group = root.add<Container>();
    group.add<Image>(plainTexture(0xC08040));
    addBox(group, {20, 0, 10, 10}, 0xC08040);
    const auto bothShow = [&](Rgb color) { return shows({5, 5}, color) && shows({25, 5}, color); };

    group.setBlendMode(BlendMode::Add);
    // Only blue meets the background: 0x40 + 0x40 = 0x80.
    EXPECT_TRUE(bothShow(0xC08080));
    group.setBlendMode(BlendMode::Normal);
    group.setBrightness(-0.5);
    // Brightness is added to each channel and stops at zero: 0xC0 - 0x80 leaves 0x40 of red, and
    // the other two vanish.
    EXPECT_TRUE(bothShow(0x400000));
    group.setBrightness(0);
    group.setTint(GREEN);
    group.setAlpha(0.5);
    // The tint replaces the colour instead of multiplying it. Half of full green is 0x80, whereas
    // a multiplied 0x80 would give 0x40; the blue is half the background's.
    EXPECT_TRUE(bothShow(0x008020));
}

TEST_F(RenderTest, AGroupFadesAsOnePictureAndAScrollRectangleClips) {
    auto& group = root.add<Container>();
    addBox(group, {0, 0, 100, 50}, RED);
    addBox(group, {50, 0, 100, 50}, GREEN);
    group.setAlpha(0.5);
    group.setScrollRect(Rect{40, 0, 30, 20});
    // This is content (60, 10), where the boxes overlap. Faded one by one, the red shines through
    // the green; with group opacity the green hides it before the fade.
    EXPECT_TRUE(shows({20, 10}, 0x408000));
    group.setGroupOpacity(true);
    EXPECT_TRUE(shows({20, 10}, 0x008000));
    EXPECT_TRUE(shows({5, 10}, 0x800000));
    // The clip is 30 x 20, and its right and bottom edges are already outside.
    EXPECT_TRUE(shows({30, 10}, BLACK));
    EXPECT_TRUE(shows({20, 20}, BLACK));
}

TEST_F(RenderTest, AGlowLiesOutsideAndIsRedrawnOnlyWhenItsContentChanges) {
    auto& group = root.add<Container>();
    auto& box = addBox(group, {50, 30, 40, 40}, RED);
    group.setGlow({.color = GREEN, .blur = 12, .strength = 2});
    EXPECT_TRUE(shows({51, 50}, RED));
    // Two units outside the box there is a good amount of green, just inside its edge none, and at
    // 15 units, beyond the blur, nothing.
    EXPECT_GT(colorAt({48, 50}), 0x6000U);
    EXPECT_TRUE(shows({35, 50}, BLACK));

    group.setX(10);
    group.setAlpha(0.5);
    // Moving or fading the whole group reuses the finished layer; moving the box within it costs
    // one redraw.
    EXPECT_EQ(draw().layersRedrawn, 0);
    box.setX(50);
    EXPECT_EQ(draw().layersRedrawn, 1);
    EXPECT_TRUE(shows({130, 50}, 0x800000));
}

TEST_F(RenderTest, ACachedPictureEqualsTheLiveOneAndSharpensAfterAZoom) {
    auto& map = gpuTree().add<Container>();
    addBox(map, {0, 0, 100, 60}, BLUE).stroke(Path::line({10, 10}, {90, 10}), 1, WHITE);
    map.setCacheAsBitmap(true, {.opaque = true});
    draw();
    map.setScale(1.5);
    // The first frame after a zoom stretches the old picture. The screenshot then shows the
    // sharpened one, which must equal live drawing pixel for pixel.
    EXPECT_EQ(draw().layersRedrawn, 0);
    const platform::Bitmap cached = screenshot();
    EXPECT_FALSE(stage().needsRender());

    map.setCacheAsBitmap(false);
    EXPECT_TRUE(screenshot() == cached);
    gpuTree().stop();
    // A stopped tree still has to be shown, and without any change.
    EXPECT_TRUE(screenshot() == cached);
}

TEST_F(RenderTest, ALargeCacheSharpensOverFramesThroughAnotherZoomAndAnAdditionAsIfDrawnAtOnce) {
    constexpr int MOST_DRAWINGS = 100;
    constexpr int SECOND_ZOOM = 8;
    constexpr int ADDITION = 20;
    auto& map = gpuTree().add<QuadBatch>();
    map.addTiled(framedTexture(), 200, 100);
    map.setCacheAsBitmap(true, {.opaque = true});
    draw();
    const auto drawFrame = [&] {
        stage().render();
        // Reads the window after a single frame, so the stages of the sharpening can be seen one
        // by one.
        return Gpu::readWindow({400, 200});
    };

    // Large enough to be kept in several textures and drawn over many frames, and placed so that a seam is seen.
    map.setScale(8);
    map.setY(-200);
    platform::Bitmap shown = drawFrame();
    // The upper limit keeps a cache that never finishes from looping for ever; the check after the
    // loop then fails.
    for (int drawing = 1; drawing < MOST_DRAWINGS && stage().needsRender(); ++drawing) {
        if (drawing == SECOND_ZOOM)
            map.setScale(10);
        if (drawing == ADDITION)
            map.addQuad(plainTexture(BLUE), Matrix::translation(3, 22));
        const platform::Bitmap before = std::exchange(shown, drawFrame());
        // Until the new picture is done, the old one is stretched.
        const bool changed = drawing == SECOND_ZOOM || drawing == ADDITION || stage().renderStats().layersRedrawn > 0;
        EXPECT_TRUE(changed || shown == before) << "drawing " << drawing;
    }
    EXPECT_FALSE(stage().needsRender());
    // At scale 10 the added quad covers x 30 to 130 and y 20 to 120. Seeing it also proves that
    // the loop lasted until ADDITION.
    EXPECT_TRUE(shows({40, 70}, BLUE));

    // Dropping the cache and making it anew gives the picture drawn at once, with which the one
    // built up in pieces is compared.
    map.setCacheAsBitmap(false);
    draw();
    map.setCacheAsBitmap(true, {.opaque = true});
    EXPECT_TRUE(screenshot() == shown);
}

TEST_F(RenderTest, BatchingAcrossTexturesNeverChangesWhatLiesOnTop) {
    const std::array colors{RED, GREEN, BLUE};
    const std::array textures{plainTexture(RED), plainTexture(GREEN), plainTexture(BLUE)};
    // The fixed seed gives the same overlaps in each run.
    base::Random random(1);
    platform::Bitmap expected(400, 200, 0xFF000000);
    for (int i = 0; i < 150; ++i) {
        const int x = random.nextMax(190);
        const int y = random.nextMax(90);
        root.add<Image>(textures[i % 3]).setPosition(x, y);
        // Paints the same square into the expected picture, 20 x 20 pixels for 10 units, in the
        // order in which the images are added.
        for (int pixel = 0; pixel < 400; ++pixel)
            expected.setPixel(2 * x + pixel % 20, 2 * y + pixel / 20, 0xFF000000 | colors[i % 3]);
    }
    EXPECT_TRUE(screenshot() == expected);
    // Drawing the 150 images strictly one after another would change the texture each time and
    // need 150 calls.
    EXPECT_LE(draw().drawCalls, 30);
}

TEST_F(RenderTest, SharedTexturesAndGradientsTakeOneCallAndCoveredThingsNone) {
    const Texture sheet = framedTexture();
    // Half transparent, so that no image hides those below it and saves their drawing.
    for (int i = 0; i < 100; ++i)
        root.add<Image>(sheet.region({i % 3 * 10.0, 0, 10, 10})).setAlpha(0.5);
    for (int i = 0; i < 30; ++i)
        root.add<Shape>().fill(Path::circle({9, 9}, 9), Paint::radial({9, 9}, 9, i + 1, {{0, {RED}}, {1, {BLUE}}}));
    // One call for the regions of the sheet and one for the circles, whose gradients differ in
    // radius but share their stops.
    EXPECT_EQ(draw().drawCalls, 2);
    addBox(root, {0, 0, 200, 100});
    // The opaque box covers the stage, so its own two triangles are all that is left to draw.
    EXPECT_EQ(draw().triangles, 2);
}

TEST_F(RenderTest, AMuchReducedPictureIsAveragedRatherThanAliased) {
    platform::Bitmap stripes(96, 96, 0xFF000000);
    // 96 divides by 4, so each row has its white pixels in the same columns: a quarter of the
    // picture, averaging 0x40.
    for (int i = 0; i < 96 * 96; i += 4)
        stripes.setPixel(i % 96, i / 96, 0xFFFFFFFF);
    root.add<Image>(Texture::fromBitmap(stripes, {.scale = 10}));
    // Half a unit is one pixel of the window and five of the picture, so plain sampling would hit
    // a stripe at some positions and miss at others.
    for (const double x : {2.0, 2.5, 3.0, 3.5})
        EXPECT_TRUE(shows({x, 4}, 0x404040));
}

TEST_F(RenderTest, EverythingComesBackAfterALostContext) {
    int loads = 0;
    root.add<Image>(Texture::load([&] { return ++loads, platform::Bitmap(20, 20, 0xFF000000 | GREEN); }));
    addBox(root, {50, 30, 40, 40}, Paint::linear({50, 0}, {90, 0}, {{0, {RED}}, {1, {BLUE}}})).setGlow({});
    const platform::Bitmap before = screenshot();
    send(platform::WindowNotice::ContextLost);
    EXPECT_TRUE(stage().needsRender());
    EXPECT_TRUE(screenshot() == before);
    // The picture is loaded once at first and once more after the loss; the gradient and the glow
    // come back by themselves.
    EXPECT_EQ(loads, 2);
}

} // namespace
} // namespace display
