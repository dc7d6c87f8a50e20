/*
 * Checks the real package against what the code asks for. The names are collected from the tables,
 * then looked up among the clips, regions and recordings, and the maps are set up one after
 * another. The picture tests run once for each window width, because the width decides which size
 * of the art is loaded; the suffix of the loaded files tells which it was.
 */
#include "levels/Level.h"
#include "levels/LevelManager.h"
#include "media/audio/MediaAssetManager.h"
#include "view/Battlefield.h"
#include "view/ViewContent.h"
#include "view/animations/DescriptionCache.h"

#include <gmock/gmock.h>

namespace view {
namespace {

constexpr int LARGEST_TEXTURE_SIDE = 4096;

struct ArtSize {
    std::string name;
    int windowWidth;
    std::string suffix;
};

class ContentInEverySize : public testing::TestWithParam<ArtSize> {
protected:
    // Keeps the shape of the window at 8 to 5: 800 by 500, 1024 by 640 and 1280 by 800.
    Battlefield field{{.pixelWidth = GetParam().windowWidth, .pixelHeight = GetParam().windowWidth * 5 / 8}};
    // Declared after the field, whose tables it is collected from.
    const ViewContent content = collectContent(field.resources.tables());
};

TEST_P(ContentInEverySize, EveryNamedClipAndRegionExistsInsideItsTexture) {
    for (const std::string& name : content.animations)
        EXPECT_TRUE(field.animations.getAnimationInfo(name)) << name;
    for (const std::string& name : content.regions)
        EXPECT_TRUE(media::gameTexture(name)) << name;
    EXPECT_EQ(field.textures.loadBestTexture("assets/game").suffix, GetParam().suffix);

    for (const std::string_view prefix : AnimationCache::ATLAS_PREFIXES) {
        const auto [texture, suffix] = field.textures.loadBestTexture(prefix);
        EXPECT_EQ(suffix, GetParam().suffix) << prefix;
        // Width and height are divided by the texture's scale, so multiplying by it gives the
        // pixels of the file.
        EXPECT_LE(std::max(texture.width(), texture.height()) * texture.scale(), LARGEST_TEXTURE_SIDE) << prefix;
        // A frame lies inside the page if joining the two leaves the page as it was. On a page 100
        // wide, a frame at 90 with a width of 20 would stretch it to 110.
        const display::Rect page{0, 0, texture.width(), texture.height()};
        for (const AnimationDescription& animation : loadAtlasDescription(field.assets, std::string(prefix)))
            for (const DirectionDescription& direction : animation.directions)
                for (const FrameDescription& frame : direction.frames)
                    ASSERT_EQ(page.united(display::Rect(frame.x, frame.y, frame.width, frame.height)), page)
                        << animation.name;
    }
}

TEST_P(ContentInEverySize, EveryMapCanBeDrawn) {
    const levels::LevelManager catalogue(field.assets, field.resources.tables(), levels::LevelManager::PathCache::Off);
    // Sorted by setting, so that maps sharing their pictures are set up in a row.
    std::multimap<levels::Setting, std::unique_ptr<levels::Level>> bySetting;
    for (const auto category : {levels::Category::Levels, levels::Category::Challenge}) {
        for (int number = 0; number < std::ssize(catalogue.getLevelPool(category)); ++number) {
            auto level = catalogue.getLevel(number, category);
            // `std::move` is just a cast, so the setting is still read through a full pointer. The
            // level itself stays where it is when the map takes it over.
            bySetting.emplace(level->description().setting, std::move(level));
        }
    }
    // One view draws them in turn, so a set-up must also cope with what the last map left.
    for (const auto& [setting, level] : bySetting)
        EXPECT_NO_THROW(field.view->setupView(level->description())) << level->LEVELCODE;
    for (const char* prefix : {"assets/setting-a/setting-a", "assets/setting-b/setting-b"})
        EXPECT_EQ(field.textures.loadBestTexture(prefix).suffix, GetParam().suffix) << prefix;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ContentInEverySize,
                         testing::Values(ArtSize{"Low", 800, "-ld"}, ArtSize{"Standard", 1024, "-sd"},
                                         ArtSize{"High", 1280, ""}),
                         [](const auto& size) { return size.param.name; });

TEST(Content, EverySoundAndRadioLineIsRecorded) {
    // The fixture must stand before the recordings are registered, as its managers receive them.
    // No picture is looked at, so the atlases are left out.
    support::MediaFixture fixture({.atlases = false});
    media::MediaAssetManager().registerAll();
    const ViewContent content = collectContent(fixture.resources.tables());
    for (const std::string& name : content.sounds)
        EXPECT_GT(fixture.effects.recordings().count(name), 0) << name;
    for (const std::string& code : content.radioLines)
        EXPECT_GT(fixture.radio.recordings().count(code), 0) << code;
}

} // namespace
} // namespace view
