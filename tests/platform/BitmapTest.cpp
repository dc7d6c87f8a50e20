#include "platform/Bitmap.h"

#include "base/Error.h"
#include "base/Files.h"
#include "platform/PictureSize.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(BitmapTest, PngKeepsEveryPixelAndItsAlpha) {
    Bitmap bitmap(3, 2, 0x80FF4000);
    bitmap.setPixel(2, 1, 0x01020304);
    EXPECT_EQ(Bitmap::decode(bitmap.encodePng()), bitmap);
}

TEST(BitmapTest, DecodesJpegAndWebP) {
    for (const char* file : {SOURCE_DIR "/tests/platform/orange.jpg", SOURCE_DIR "/tests/platform/orange.webp"}) {
        const Bitmap bitmap = Bitmap::decode(base::readFile(file).value());
        EXPECT_EQ(bitmap.width(), 16) << file;
        EXPECT_EQ(bitmap.pixel(15, 7) >> 24, 255U) << file;
        EXPECT_NEAR(bitmap.pixel(15, 7) >> 16 & 0xFF, 200, 2) << file;
        EXPECT_NEAR(bitmap.pixel(15, 7) & 0xFF, 50, 2) << file;
    }
}

TEST(BitmapTest, BadFilesAreErrors) {
    base::Bytes cut = Bitmap(40, 40, 0xFF102030).encodePng();
    cut.resize(cut.size() / 2);
    for (const base::Bytes& file : {base::Bytes{}, base::Bytes(100, 'x'), cut})
        EXPECT_THROW((void)Bitmap::decode(file), base::Error);
}

TEST(BitmapTest, TheSizeIsKnownFromTheHeaderAlone) {
    using namespace std::string_view_literals;
    const std::string_view headers[] = {
        "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x30\x00\0\0\x20\x01"sv,
        "\xFF\xD8\xFF\xC4\0\x03?\xFF\xFF\xC2\0\x07\x08\x20\x01\x30\x00"sv,
        "RIFF....WEBPVP8 ..........\x00\x30\x01\x20"sv,
        "RIFF....WEBPVP8L..../\xFF\x2F\x00\x08"sv,
        "RIFF....WEBPVP8X........\xFF\x2F\0\x00\x20\0"sv,
    };
    for (const std::string_view header : headers) {
        const auto size = PictureSize::of(base::asBytes(header));
        EXPECT_EQ(size.width, 0x3000U) << testing::PrintToString(header);
        EXPECT_EQ(size.height, 0x2001U) << testing::PrintToString(header);
        EXPECT_THROW(size.requireWithin(0x2FFF), base::Error);
        EXPECT_THROW((void)PictureSize::of(base::asBytes(header.substr(0, header.size() - 1))), base::Error);
    }
}

} // namespace
} // namespace platform
