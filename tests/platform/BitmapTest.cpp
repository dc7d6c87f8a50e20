/*
 * Checks that pictures come through decoding unharmed and that bad ones throw base::Error: PNG by
 * a round trip, JPEG and WebP from sample files, and a palette format stored in separately
 * compressed bands. BandedFile writes that last format in memory. The damage test either changes
 * its fields before writing, which keeps frame sizes and checksums in step with the data, or
 * changes the finished bytes, which does not. PictureSize is tested apart, on headers that end
 * with the last byte of the dimensions.
 */
#include "platform/Bitmap.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/WorkerPool.h"
#include "platform/PictureSize.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <cstring>

namespace platform {
namespace {

TEST(BitmapTest, PngKeepsEveryPixelAndItsAlpha) {
    Bitmap bitmap(3, 2, 0x80FF4000);
    // With an alpha of 1 in 255, the colour parts 2, 3 and 4 would round to 0 if the round trip
    // multiplied them by alpha.
    bitmap.setPixel(2, 1, 0x01020304);
    EXPECT_EQ(Bitmap::decode(bitmap.encodePng()), bitmap);
}

TEST(BitmapTest, DecodesJpegAndWebP) {
    for (const char* file : {SOURCE_DIR "/tests/platform/orange.jpg", SOURCE_DIR "/tests/platform/orange.webp"}) {
        const Bitmap bitmap = Bitmap::decode(base::readFile(file).value());
        EXPECT_EQ(bitmap.width(), 16) << file;
        EXPECT_EQ(bitmap.pixel(15, 7) >> 24, 255U) << file;
        // Both formats are lossy here, hence the tolerance of 2. The shift binds tighter than the
        // mask, so this reads bits 16 to 23.
        EXPECT_NEAR(bitmap.pixel(15, 7) >> 16 & 0xFF, 200, 2) << file;
        EXPECT_NEAR(bitmap.pixel(15, 7) & 0xFF, 50, 2) << file;
    }
}

TEST(BitmapTest, BadFilesAreErrors) {
    base::Bytes cut = Bitmap(40, 40, 0xFF102030).encodePng();
    cut.resize(cut.size() / 2);
    base::Bytes cutWebP = base::readFile(SOURCE_DIR "/tests/platform/orange.webp").value();
    cutWebP.resize(cutWebP.size() * 2 / 3);
    // The parentheses in Bytes(100, 'x') make 100 equal bytes; braces would make a list of two.
    for (const base::Bytes& file : {base::Bytes{}, base::Bytes(100, 'x'), cut, cutWebP})
        EXPECT_THROW((void)Bitmap::decode(file), base::Error);
}

TEST(BitmapTest, TheSizeIsKnownFromTheHeaderAlone) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes that would end a plain C string. JPEG stores the height
    // before the width, and the VP8L and VP8X kinds of WebP store each side less one, so 0x2FFF
    // there means 0x3000.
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
        // One less than the width of 0x3000, so a limit missed by a single pixel must already
        // throw.
        EXPECT_THROW(size.requireWithin(0x2FFF), base::Error);
        // The last byte of each header belongs to a dimension, so dropping it must be an error and
        // not a wrong size.
        EXPECT_THROW((void)PictureSize::of(base::asBytes(header.substr(0, header.size() - 1))), base::Error);
    }
}

/// A banded picture written the way the art pipeline writes one, with a checksum in every frame.
struct BandedFile {
    int width = 0;
    std::vector<std::uint32_t> palette;
    std::vector<std::vector<std::uint8_t>> bands;

    // Writes 8 letters, then width, height, palette size and band count at offsets 8, 12, 16 and
    // 20, then the palette, a row count and frame size for each band, and last the frames. Numbers
    // are 32 bits, lowest byte first. The width must not be 0, since rows are counted by dividing
    // by it.
    [[nodiscard]] base::Bytes bytes() const {
        base::Bytes file;
        const auto put = [&file](std::uint32_t number) {
            for (int shift = 0; shift < 32; shift += 8)
                file.push_back(static_cast<std::uint8_t>(number >> shift));
        };
        // Frames are compressed first because the total height and their sizes stand ahead of them
        // in the file.
        std::vector<base::Bytes> frames;
        std::uint32_t height = 0;
        for (const auto& band : bands) {
            base::Bytes frame(ZSTD_compressBound(band.size()));
            ZSTD_CCtx* context = ZSTD_createCCtx();
            ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
            // The buffer starts at zstd's worst case and shrinks to the size really written, which
            // later goes into the band table.
            frame.resize(ZSTD_compress2(context, frame.data(), frame.size(), band.data(), band.size()));
            ZSTD_freeCCtx(context);
            frames.push_back(frame);
            height += band.size() / width;
        }
        for (const char letter : std::string_view("IXBANDS1"))
            file.push_back(static_cast<std::uint8_t>(letter));
        for (const std::uint32_t number :
             {static_cast<std::uint32_t>(width), height, static_cast<std::uint32_t>(palette.size()),
              static_cast<std::uint32_t>(bands.size())})
            put(number);
        for (const std::uint32_t colour : palette)
            put(colour);
        for (std::size_t band = 0; band < bands.size(); ++band) {
            // The division rounds down: a band of 4 pixels at width 3 claims 1 row, and the damage
            // test relies on that mismatch.
            put(bands[band].size() / width);
            put(frames[band].size());
        }
        for (const auto& frame : frames)
            file.insert(file.end(), frame.begin(), frame.end());
        return file;
    }
};

// Bands of 6, 3 and 6 pixels at width 3 give 2, 1 and 2 rows, so the bands differ in height and
// add up to 5 rows.
const BandedFile SMALL_BANDED{.width = 3,
                              .palette = {0x00000000, 0xFF102030, 0x80FFFFFF},
                              .bands = {{0, 1, 2, 2, 1, 0}, {1, 1, 1}, {2, 0, 0, 0, 0, 2}}};

TEST(BitmapTest, ABandedPictureKeepsEveryPixelOnAnyNumberOfThreads) {
    const std::uint32_t rows[5][3] = {{0x00000000, 0xFF102030, 0x80FFFFFF},
                                      {0x80FFFFFF, 0xFF102030, 0x00000000},
                                      {0xFF102030, 0xFF102030, 0xFF102030},
                                      {0x80FFFFFF, 0x00000000, 0x00000000},
                                      {0x00000000, 0x00000000, 0x80FFFFFF}};
    Bitmap expected(3, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x)
            expected.setPixel(x, y, rows[y][x]);
    EXPECT_EQ(Bitmap::decode(SMALL_BANDED.bytes()), expected) << "on this thread alone";
    // The pool is not passed to decode; that it is alive is the only difference between the two
    // calls.
    const base::WorkerPool pool;
    EXPECT_EQ(Bitmap::decode(SMALL_BANDED.bytes()), expected) << "on the workers";
}

TEST(BitmapTest, ADamagedBandedPictureIsAnError) {
    // Works on a copy, so SMALL_BANDED stays whole for the other cases.
    const auto changed = [](auto change) {
        BandedFile file = SMALL_BANDED;
        change(file);
        return file.bytes();
    };
    // A zstd checksum fills the last 4 bytes of its frame, so the sixth byte from the end lies in
    // front of it and no longer matches it.
    const auto flipped = [](std::size_t fromEnd) {
        base::Bytes bytes = SMALL_BANDED.bytes();
        bytes[bytes.size() - fromEnd] ^= 0x10;
        return bytes;
    };
    const auto cut = [](std::size_t keep) {
        base::Bytes bytes = SMALL_BANDED.bytes();
        bytes.resize(keep);
        return bytes;
    };
    const auto header = [](std::size_t offset, std::uint32_t value) {
        base::Bytes bytes = SMALL_BANDED.bytes();
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    };
    // The values sit just past a limit where they can: index 3 in a palette of 0 to 2, 257 colours
    // for one-byte indices, and 6 rows or 6 bands against 5 real rows. Keeping 20 bytes ends the
    // file right before the band count.
    const struct {
        const char* damage;
        base::Bytes file;
    } cases[] = {
        {"a colour beyond the palette", changed([](BandedFile& file) { file.bands[1][2] = 3; })},
        {"a band of a row and a half", changed([](BandedFile& file) { file.bands[2].resize(4); })},
        {"no colours", changed([](BandedFile& file) { file.palette.clear(); })},
        {"257 colours", changed([](BandedFile& file) { file.palette.resize(257); })},
        {"a changed byte in the last frame", flipped(6)},
        {"the last frame cut short", cut(SMALL_BANDED.bytes().size() - 3)},
        {"the header cut short", cut(20)},
        {"a height that the bands do not reach", header(12, 6)},
        {"no width", header(8, 0)},
        {"a width beyond the largest picture", header(8, 20000)},
        {"more bands than rows", header(20, 6)},
    };
    for (const auto& [damage, file] : cases)
        EXPECT_THROW((void)Bitmap::decode(file), base::Error) << damage;
}

} // namespace
} // namespace platform
