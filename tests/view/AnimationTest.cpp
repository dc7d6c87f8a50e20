/*
 * Checks how a clip finds its picture and how the descriptions of the pictures are loaded. An
 * angle becomes a slot of one degree, the slot leads to the nearest direction, and the time since
 * the start picks a frame of it. Descriptions come from a JSON file in the package and are kept in
 * encoded form in the storage, so the file tests damage, outdate or block that copy and expect the
 * content of the JSON all the same.
 */
#include "base/Error.h"
#include "base/Math.h"
#include "data/AssetManager.h"
#include "data/GlobalVars.h"
#include "media/pictures/TexturesAsset.h"
#include "support/headless/TemporaryDirectory.h"
#include "view/animations/AnimationCache.h"
#include "view/animations/DescriptionCache.h"
#include "view/animations/SpriteSheetClip.h"

#include <gmock/gmock.h>

#include <fstream>

namespace view {
namespace {

using base::toRadians;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A frame's pivot tells which it is: x is its direction and y its number.
AnimationDescription numbered(std::string name, int firstDegree, int degreesApart, int frameCount) {
    // 30 frames a second at scale 2, the numbers from which the clip test below reckons.
    AnimationDescription animation{std::move(name), 30, 2, {}};
    // First 0, apart 90 gives directions 0, 90, 180 and 270; first 90, apart 360 gives a single
    // one.
    for (int degrees = firstDegree; degrees < 360; degrees += degreesApart) {
        auto& direction = animation.directions.emplace_back(DirectionDescription{degrees, {}});
        for (int frame = 0; frame < frameCount; ++frame)
            direction.frames.push_back({0, 0, 4, 4, degrees, frame});
    }
    return animation;
}

// One animation with one frame, short enough for a test to write out the whole expected
// description.
std::string jsonWithFps(int fps) {
    return R"({"spark": {"fps": )" + std::to_string(fps) + R"(, "scale": 2.56, "states": [{"rotation": 0, "frames":
        [{"x": 1, "y": 2, "width": 3, "height": 4, "pivotX": -5, "pivotY": 6}]}]}})";
}

TEST(AnimationInfo, CutsAnglesTowardZeroIntoOneTurn) {
    // -753.2 is cut to -753, and three turns more make 327. NaN and infinity name no angle and
    // take slot 0.
    const std::pair<double, int> cases[] = {{toRadians(-0.5), 0},     {toRadians(-1.5), 359},  {base::TWO_PI, 0},
                                            {toRadians(-753.2), 327}, {base::NOT_A_NUMBER, 0}, {base::INFINITE, 0}};
    for (const auto& [angle, slot] : cases)
        EXPECT_EQ(AnimationInfo::slotOf(angle), slot) << angle;
}

TEST(AnimationInfo, EachDegreeShowsTheNearestDirectionAndHalfwayTheNextOne) {
    struct Case {
        int first, apart, slot, shown;
    };
    // The distance goes around the circle: 356 is 4 degrees from 0 but 5 from 351. Slot 0 lies 90
    // degrees from both 270 and 90, and the tie goes to 90, which comes next.
    const Case cases[] = {{0, 9, 4, 0},   {0, 9, 5, 9},     {0, 9, 355, 351},    {0, 9, 356, 0},
                          {0, 10, 5, 10}, {90, 360, 3, 90}, {90, 180, 359, 270}, {90, 180, 0, 90}};
    for (const auto& [first, apart, slot, shown] : cases)
        EXPECT_EQ(AnimationInfo(numbered("", first, apart, 1), {}).frames(slot)[0].pivot.x, shown) << slot;
}

TEST(SpriteSheetClip, PicksItsFrameByTimeAndItsPictureByDirection) {
    AnimationCache cache;
    cache.add({numbered("walk", 0, 90, 12)}, {});
    // The clip is given just a name, so the cache must exist and hold the animation first.
    SpriteSheetClip clip("walk");
    clip.setStartTime(2);
    EXPECT_EQ(clip.scaleX(), 0.5);

    struct Case {
        double time;
        Playback playback;
        int frame;
        bool complete;
    };
    // Twelve frames at 30 a second last 0.4 seconds, and the frame is rounded, not cut: 0.083
    // seconds make 2.49, so 2, and 0.25 make 7.5, so 8. A whole second makes 30, which loops to 6.
    // Played once, 0.39 seconds make 11.7, which rounds past the last frame: the clip stays on 11
    // and is complete.
    const Case cases[] = {{1, Playback::Loop, 0, false},     {2.083, Playback::Loop, 2, false},
                          {2.25, Playback::Loop, 8, false},  {3, Playback::Loop, 6, false},
                          {2.38, Playback::Once, 11, false}, {2.39, Playback::Once, 11, true}};
    for (const auto& [time, playback, frame, complete] : cases) {
        EXPECT_EQ(clip.goTo(0, time, playback), complete) << time;
        EXPECT_EQ(clip.pivot().y, frame) << time;
    }
    clip.goTo(base::PI, 2.39, Playback::Once);
    EXPECT_EQ(clip.pivot(), display::Point(180, 11));
    EXPECT_THAT([] { SpriteSheetClip("run"); }, ThrowsMessage<base::Error>(HasSubstr("\"run\"")));
}

class AtlasFiles : public testing::Test {
protected:
    AtlasFiles() { std::filesystem::create_directories(package.path() / "assets"); }

    // The temporary stream closes at the end of the statement, so a load that follows sees the
    // whole text.
    void writeJson(const std::string& text) const { std::ofstream(package.path() / "assets/atlas1.json") << text; }
    [[nodiscard]] AtlasDescription load() const { return loadAtlasDescription(assets, "assets/atlas1"); }
    [[nodiscard]] std::filesystem::path cachePath() const { return assets.storagePath(CACHE); }

    static constexpr const char* CACHE = "assets/atlas1.dat";
    support::TemporaryDirectory package;
    support::TemporaryDirectory storage;
    // Declared after both directories, whose paths it is built from.
    data::AssetManager assets{package.path(), storage.path()};
    data::GlobalVars globals;
    media::TexturesAsset textures;
};

TEST_F(AtlasFiles, AnIntactCacheIsUsedAsItIs) {
    writeJson(jsonWithFps(30));
    const AtlasDescription parsed = load();
    EXPECT_EQ(parsed, (AtlasDescription{{"spark", 30, 2.56, {{0, {{1, 2, 3, 4, -5, 6}}}}}}));

    // Set an hour back, so that rewriting the file, even with equal bytes, would show in its time.
    const auto written = std::filesystem::last_write_time(cachePath()) - std::chrono::hours(1);
    std::filesystem::last_write_time(cachePath(), written);
    EXPECT_EQ(load(), parsed);
    EXPECT_EQ(std::filesystem::last_write_time(cachePath()), written);
}

TEST_F(AtlasFiles, ADamagedOrOutdatedCacheIsRebuilt) {
    writeJson(jsonWithFps(30));
    const AtlasDescription parsed = load();
    const base::Bytes intact = assets.require(CACHE);
    // Index 0 also tries an empty file, since the second kind of damage keeps just the bytes
    // before the index.
    for (std::size_t index = 0; index < intact.size(); index += 7) {
        base::Bytes flipped = intact;
        flipped[index] ^= 1;
        for (const base::ByteView damaged : {base::ByteView(flipped), base::ByteView(intact).first(index)}) {
            assets.copyTo(CACHE, damaged);
            ASSERT_EQ(load(), parsed) << index;
            ASSERT_EQ(assets.require(CACHE), intact) << index;
        }
    }
    // 12 is as long as 30, so the size of the JSON alone would not give the change away.
    writeJson(jsonWithFps(12));
    EXPECT_EQ(load().at(0).fps, 12);
    EXPECT_EQ(decodeAtlasDescription(assets.require(CACHE)), load());
}

TEST_F(AtlasFiles, ACacheThatCannotBeWrittenIsDoneWithout) {
    writeJson(jsonWithFps(30));
    // A directory takes the cache's name, so no file can be written there, and its entry keeps it
    // from being removed as an empty one.
    std::filesystem::create_directories(cachePath() / "in-the-way");
    EXPECT_EQ(load().size(), 1U);
}

TEST_F(AtlasFiles, AMissingOrMalformedAtlasFailsTheLoading) {
    const auto loadFirstAtlas = [] {
        AnimationCache cache;
        cache.init();
        cache.loadNext();
    };
    EXPECT_THAT(loadFirstAtlas, ThrowsMessage<base::Error>(HasSubstr("atlas1.json")));
    writeJson(R"({"spark": {"fps": 1, "scale": 1, "states": [{"rotation": 0, "frames": []}]}})");
    EXPECT_THAT(loadFirstAtlas, ThrowsMessage<base::Error>(HasSubstr("spark.states[0].frames")));
    writeJson(jsonWithFps(30));
    // The description is sound by now, so the loading gets as far as the picture, which was never
    // written.
    EXPECT_THAT(loadFirstAtlas, ThrowsMessage<base::Error>(HasSubstr("assets/atlas1 is missing")));
}

} // namespace
} // namespace view
