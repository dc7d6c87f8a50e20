#include "platform/Bitmap.h"

#include "base/Error.h"
#include "base/Files.h"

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

} // namespace
} // namespace platform
