/*
 * Writes small asset packages into a temporary directory and opens the media services on them, to
 * check how textures, settings, library symbols and recordings are found, missed and released. A
 * test writes its files first and then calls `open`; files written or replaced afterwards show
 * when the services read from disk.
 */
#include "display/texture/TexturePage.h"
#include "media/AudioFixture.h"
#include "media/audio/MediaAssetManager.h"

#include <gmock/gmock.h>

namespace media {
namespace {

using testing::ElementsAre;

/// The media services on a small package made for the test.
class PackageTest : public testing::Test {
protected:
    // The manifest names the one symbol set, "test", whose symbols the tests write to
    // library/test.json.
    PackageTest() { write("library/manifest.json", R"({"sets": ["test"]})"); }

    void write(const std::string& file, base::ByteView bytes) const {
        base::writeFileAtomically(_package.path() / "assets" / file, bytes);
    }
    void write(const std::string& file, std::string_view text) const { write(file, base::asBytes(text)); }
    void writePicture(const std::string& file, int width, int height) const {
        write(file, platform::Bitmap(width, height, 0xFFFF0000).encodePng());
    }

    // Writes a half-size sheet with its regions and pivots. The region is given in full-size
    // pixels, so x = 32 is the middle of a sheet that is 32 pixels wide on disk but measures 64.
    void writeSetting(const std::string& prefix, const std::string& region) const {
        writePicture(prefix + "-sd.png", 32, 32);
        write(prefix + ".xml", R"(<TextureAtlas><SubTexture name=")" + region +
                                   R"(" x="32" y="0" width="32" height="16"/></TextureAtlas>)");
        write(prefix + ".json", R"({"pivots": {")" + region + R"(": {"x": "12.7", "y": 3}}})");
    }

    // Opening again would replace the earlier fixture and leave references to it dangling.
    support::MediaFixture& open() {
        _media.emplace(support::MediaOptions{.atlases = false, .package = _package.path()});
        return *_media;
    }

private:
    // Declared before the media, so that the directory outlives the services reading from it.
    support::TemporaryDirectory _package;
    std::optional<support::MediaFixture> _media;
};

TEST_F(PackageTest, TheBestTextureFallsBackTowardsTheFullSizeAndKeepsItsMeasure) {
    writePicture("sheet-sd.png", 32, 32);
    writePicture("sheet.png", 64, 64);
    auto& media = open();
    // No "-ld" file exists, so Low moves up to "-sd". The width is 64 in each case, because a
    // texture reports its full-size measure whichever file it came from.
    for (const auto& [resolution, suffix] :
         {std::pair{data::Resolution::Low, "-sd"}, {data::Resolution::Standard, "-sd"}, {data::Resolution::High, ""}}) {
        media.globals.resolution = resolution;
        media.textures.prefetch("assets/sheet");
        const BestTexture best = media.textures.loadBestTexture("assets/sheet");
        EXPECT_EQ(best.suffix, suffix);
        EXPECT_EQ(best.texture.width(), 64);
    }
    EXPECT_FALSE(media.textures.loadBestTexture("assets/nothing").texture);
    EXPECT_THROW(media.textures.onRendererInited(), base::Error);
}

TEST_F(PackageTest, ASettingBecomesCurrentOnlyOnceLoadedAndReplacesTheOther) {
    writeSetting("setting-a/setting-a", "palm");
    auto& media = open();
    TexturesAsset& textures = media.textures;
    media.globals.resolution = data::Resolution::Standard;
    textures.loadSetting(Atlas::SettingA);
    // The region's 32 of 64 pixels across give 0.5 for both x and width, and its 16 of 64 down
    // give 0.25. The pivot below was written as the text "12.7" and comes out as 12.
    EXPECT_EQ(textures.getTexture("palm", Atlas::SettingA).uv(), (display::Rect{0.5, 0, 0.5, 0.25}));
    EXPECT_EQ(textures.getPivot("palm", Atlas::SettingA), (display::Point{12, 3}));

    // The files of the second setting are not written yet. The failed load must leave the first
    // one current and usable.
    EXPECT_THROW(textures.loadSetting(Atlas::SettingB), base::Error);
    EXPECT_EQ(textures.currentSetting(), Atlas::SettingA);

    writeSetting("setting-b/setting-b", "pine");
    textures.loadSetting(Atlas::SettingB);
    EXPECT_EQ(textures.getAtlas(Atlas::SettingA), nullptr);
    EXPECT_FALSE(textures.getPivot("palm", Atlas::SettingA));
    EXPECT_FALSE(textures.getTexture("palm", Atlas::SettingB));
    // Asking for "palm" in the wrong setting recorded it; the successful lookup earlier did not.
    EXPECT_THAT(textures.missingRegions(), ElementsAre("palm"));
}

TEST_F(PackageTest, TheLibraryGivesPointsSurvivesBadSymbolsAndFreesWhatIsUnused) {
    writePicture("sheet.png", 60, 40);
    write("broken.png", "not a picture");
    write("library/test.json", R"({
        "star": {"type": "picture", "file": "sheet.png", "scale": 2, "origin": [5, 6]},
        "spin": {"type": "clip", "file": "sheet.png", "scale": 2, "frameSize": [20, 20], "frameCount": 5},
        "broken": {"type": "picture", "file": "broken.png"}})");
    Library& library = open().library;

    auto star = library.getBitmap("star");
    // The 60 by 40 picture at scale 2 measures 30 by 20, and the origin becomes the negative of
    // the top left corner. In the same way a 20 pixel frame of "spin" is 10 wide.
    EXPECT_EQ(star->bounds(), (display::Rect{-5, -6, 30, 20}));
    EXPECT_EQ(library.getAnimatedSymbol("spin")->totalFrames(), 5);
    EXPECT_EQ(library.getAnimatedSymbol("spin")->width(), 10);
    EXPECT_EQ(library.getAnimatedSymbol("absent"), nullptr);
    EXPECT_FALSE(library.getBitmap("broken")->texture());
    EXPECT_THAT(library.missingSymbols(), ElementsAre("absent", "broken"));

    // Replacing the file shows whether the library reads it again: the old sheet gives a width of
    // 60 / 2 = 30, the new one 8 / 2 = 4. The bitmap in `star` keeps the old texture in use until
    // it is reset.
    writePicture("sheet.png", 8, 8);
    library.releaseUnused();
    EXPECT_EQ(library.getTexture("star").width(), 30) << "still in use, so not read again";
    star.reset();
    library.releaseUnused();
    EXPECT_EQ(library.getTexture("star").width(), 4);
}

TEST_F(PackageTest, APrefetchedPictureIsTheOneReadThenAndADamagedOneIsStillMissing) {
    writePicture("sheet.png", 60, 40);
    write("broken.png", "not a picture");
    write("library/test.json", R"({
        "star": {"type": "picture", "file": "sheet.png", "scale": 2, "origin": [5, 6]},
        "broken": {"type": "picture", "file": "broken.png"}})");
    Library& library = open().library;
    library.prefetch("star");
    library.prefetch("broken");
    library.prefetch("absent");

    // Without workers the prefetch decodes at once, so the picture written after it is not the one shown.
    writePicture("sheet.png", 8, 8);
    EXPECT_EQ(library.getBitmap("star")->bounds(), (display::Rect{-5, -6, 30, 20}));
    EXPECT_FALSE(library.getBitmap("broken")->texture());
    // "absent" was never fetched, so the prefetch alone records it. The names come in alphabetical
    // order and not in the order of the requests.
    EXPECT_THAT(library.missingSymbols(), ElementsAre("absent", "broken"));
}

TEST_F(PackageTest, LeafingThroughClipsKeepsOnlyTheSheetsInUse) {
    writePicture("sheet.png", 8, 8);
    constexpr const char* CLIP = R"({"type": "clip", "file": "sheet.png", "frameSize": [4, 4], "frameCount": 4})";
    // Only the outer text is a format string, so its own braces are doubled while those inside
    // `CLIP` are inserted as they stand.
    write("library/test.json", fmt::format(R"({{"a": {0}, "b": {0}, "c": {0}, "d": {0}}})", CLIP));
    Library& library = open().library;
    // Holding this clip keeps its sheet alive throughout; the clips in the loop below are dropped
    // at once.
    const auto shown = library.getAnimatedSymbol("a");
    const auto pages = display::TexturePage::livingCount();

    for (const char* name : {"b", "c", "d"})
        EXPECT_NE(library.getAnimatedSymbol(name), nullptr);

    // Each symbol has a sheet of its own, even from the same file. Of the three leafed through,
    // only one may remain.
    EXPECT_EQ(display::TexturePage::livingCount(), pages + 1);
}

TEST_F(PackageTest, RecordingsAreRegisteredAsNumberedVariants) {
    // Only a number after a last hyphen marks a variant: "m16-2" joins "m16" and "sa-9-1" belongs
    // to "sa-9", whereas the digits in "su25" and "rpg7-launch" are part of the name.
    for (const char* name : {"m16", "m16-2", "sa-9-1", "rpg7-launch", "su25"})
        write(std::string("sound/sfx/") + name + ".mp3", toneFile());
    write("sound/music/menu/title.mp3", toneFile());
    write("library/test.json", R"({
        "wave_01": {"type": "sound", "file": "sound/sfx/m16.mp3"},
        "wave_02": {"type": "sound", "file": "sound/sfx/m16.mp3"},
        "wave_04": {"type": "sound", "file": "sound/sfx/m16.mp3"}})");
    auto& media = open();
    MediaAssetManager().registerAll();

    for (const auto& [name, variants] : {std::pair{"m16", 2}, {"sa-9", 1}, {"rpg7-launch", 1}, {"su25", 1}})
        EXPECT_EQ(media.effects.recordings().count(name), variants) << name;
    // The numbering has a gap at 3, so "wave_04" is not counted.
    EXPECT_EQ(media.radio.recordings().count("wave"), 2);
    media.music.setState(MusicMode::Main);
    EXPECT_EQ(media.music.currentTrack(), "menu/title");
}

} // namespace
} // namespace media
