/*
 * Covers what the program reads about its surroundings: the screen, the deployment settings and
 * the asset folders. Geometry is checked as plain arithmetic, settings by the exact text of their
 * errors, and assets with real files in a temporary directory. Bad settings and bad asset keys
 * both have to end in base::Error.
 */
#include "base/Error.h"
#include "base/Files.h"
#include "data/AppConfig.h"
#include "data/AssetManager.h"
#include "data/ScreenGeometry.h"
#include "support/headless/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace data {
namespace {

TEST(ScreenGeometry, FitsTheStageToTheDevice) {
    using enum Resolution;
    using enum ScreenSize;
    // The stage covers at least 800x500 and grows along one side to match the screen: 1024x600
    // gives 500 * 1024 / 600 = 853, while 1024x768 keeps the width and gets 600. Fractions are
    // cut, so 888.9 becomes 888. Size also depends on density: 1280x720 at 320 dpi is 4 inches
    // wide and thus Small despite its High resolution.
    const struct {
        int width, height, dpi, fillWidth, fillHeight;
        Resolution resolution;
        ScreenSize size;
    } devices[] = {
        {800, 480, 240, 833, 500, Low, Small},        {800, 500, 72, 800, 500, Low, Default},
        {1024, 600, 160, 853, 500, Standard, Medium}, {1024, 768, 132, 800, 600, Standard, Default},
        {1280, 720, 320, 888, 500, High, Small},      {1280, 800, 160, 800, 500, High, Default},
    };
    for (const auto& device : devices) {
        const ScreenGeometry screen(device.width, device.height, device.dpi);
        EXPECT_EQ(std::tuple(screen.fillWidth, screen.fillHeight, screen.resolution(), screen.screenSize),
                  std::tuple(device.fillWidth, device.fillHeight, device.resolution, device.size))
            << device.width << 'x' << device.height;
    }
}

TEST(ScreenGeometry, CropsFullAspectPictures) {
    // The picture's full width fits a 16:9 screen and its full height a 4:3 one. The 16:10 screen
    // lies between and loses some of both, 900 of 1000 across and 833 down. The crop is centred,
    // so a width of 900 starts at x = 50.
    for (const auto [width, height, cropWidth, cropHeight] :
         {std::array{1920, 1080, 1000, 833}, {1280, 800, 900, 833}, {1024, 768, 900, 1000}}) {
        const auto crop = ScreenGeometry(width, height, 96).getRectOfUniaspect(1000, 1000);
        EXPECT_NEAR(crop.width, cropWidth, 0.5);
        EXPECT_NEAR(crop.height, cropHeight, 0.5);
        EXPECT_NEAR(crop.x, (1000 - cropWidth) / 2.0, 0.5);
    }
}

TEST(DeploymentSettings, TheDocumentedExampleIsValid) {
    const auto example = base::readFile(SOURCE_DIR "/docs/settings.example.json");
    EXPECT_EQ(DeploymentSettings::parse(base::asText(example.value()), "example").analytics.hashSalt.size(), 10U);
}

TEST(DeploymentSettings, ErrorsNameTheKeyButNoValue) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cloudSalt": "secret)", "f: expected a JSON object"},
        {R"({"cloudUrlGet": "file:///secret"})", "f: cloudUrlGet: expected an http or https address"},
        {R"({"analytics": {"hashSalt": 12345}})", "f: analytics.hashSalt: expected a text"},
        {R"({"withGA": "secret"})", "f: withGA: expected true or false"},
        {R"({"withga": true})", "f: withga: no such setting"},
    };
    // The whole message is compared, so a setting's value quoted anywhere in it fails the test.
    // Even a syntax error may name only the file.
    for (const auto& [json, text] : cases)
        EXPECT_THAT([json = json] { (void)DeploymentSettings::parse(json, "f"); },
                    testing::ThrowsMessage<base::Error>(testing::StrEq(text)));
}

TEST(AssetManager, LooksInThreePlacesAndNowhereElse) {
    const support::TemporaryDirectory root;
    const AssetManager assets(root.path() / "package", root.path() / "storage");
    const auto text = [&](const char* key) { return std::string(base::asText(assets.require(key))); };
    base::writeFileAtomically(root.path() / "package/assets/a", base::asBytes("packaged"));
    base::writeFileAtomically(root.path() / "outside", base::asBytes("private"));

    assets.copyTo("assets/a", base::asBytes("stored"));
    assets.copyTo("a", base::asBytes("stored"));
    EXPECT_EQ(text("assets/a"), "stored");
    // The short key "a" finds the packaged assets/a ahead of the copy just stored under "a",
    // whereas the full key "assets/a" prefers the stored copy.
    EXPECT_EQ(text("a"), "packaged");
    assets.clearDuplicate("assets/a");
    EXPECT_EQ(text("assets/a"), "packaged");
    // A key that is well formed but has no file gives an empty result; only a refused key throws.
    EXPECT_FALSE(assets.getAsset("assets/none"));

    assets.cache("assets/cache", base::asBytes("deflated"));
    EXPECT_EQ(base::asText(assets.getAsset("assets/cache", true).value()), "deflated");

    // The file "outside" really exists where the first three keys lead, so they must be refused
    // for their form and not because nothing is found. Writing follows the same rule as reading.
    for (const std::string& key : {std::string("../outside"), std::string("assets/../../outside"),
                                   (root.path() / "outside").string(), std::string()}) {
        EXPECT_THROW((void)assets.getAsset(key), base::Error) << key;
        EXPECT_THROW(assets.copyTo(key, {}), base::Error) << key;
    }
}

} // namespace
} // namespace data
