/*
 * Reads a palette picture stored as separately compressed bands of rows and turns it into colour
 * indices or a full bitmap. `decode` checks the header and the band table and cuts out the frames
 * in file order, and only then lets the worker pool decompress them. The tasks share one index
 * buffer, but each writes only its own rows. `toBitmap` divides the rows anew, independently of
 * the bands, and sends each part through `expand`.
 */
#include "platform/BandedPicture.h"

#include "base/Error.h"
#include "base/WorkerPool.h"

#include <zstd.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string_view>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "The file's numbers are read as they lie");

constexpr std::string_view MAGIC = "IXBANDS1";
constexpr std::uint32_t MAX_SIDE_PIXELS = 16384;
// As many as a one-byte index can address.
constexpr std::uint32_t MAX_COLOURS = 256;
/// Rows expanded by one call of the pool.
constexpr int EXPAND_ROWS = 128;

/// Little-endian numbers from the front of a file.
class Reader {
public:
    explicit Reader(base::ByteView bytes) : _rest(bytes) {}

    // Copied rather than read through a cast pointer, because the number may lie at an unaligned
    // address.
    std::uint32_t number() {
        std::uint32_t value = 0;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }
    // The view points into the file's bytes, so it is valid only as long as they are.
    base::ByteView take(std::size_t count) {
        if (count > _rest.size())
            throw base::Error("The picture is damaged: it ends early");
        const base::ByteView taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

private:
    base::ByteView _rest;
};

// `top` and `rows` count rows of the whole picture; `frame` is a view into the file and owns
// nothing.
struct Band {
    int top;
    int rows;
    base::ByteView frame;
};

// Each call has a context of its own, so bands can be decompressed on several threads at once, and
// it is freed on a throw too.
void decompress(const Band& band, std::span<std::uint8_t> out) {
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!context)
        throw base::Error("Out of memory for a picture");
    const std::size_t size =
        ZSTD_decompressDCtx(context.get(), out.data(), out.size(), band.frame.data(), band.frame.size());
    if (ZSTD_isError(size) != 0)
        throw base::Error("The picture is damaged: {}", ZSTD_getErrorName(size));
    // A frame that yields too little is no error to zstd, so the size is compared here; one that
    // yields too much already fails above for lack of room.
    if (size != out.size())
        throw base::Error("The picture is damaged: a band has {} of its {} pixels", size, out.size());
}

} // namespace

bool BandedPicture::recognises(base::ByteView file) {
    return file.size() >= MAGIC.size() && std::memcmp(file.data(), MAGIC.data(), MAGIC.size()) == 0;
}

std::optional<PictureSize> BandedPicture::sizeOf(base::ByteView header) {
    // The magic and two numbers take 16 bytes. With that many present, the reader below cannot
    // throw.
    if (!recognises(header) || header.size() < MAGIC.size() + 2 * sizeof(std::uint32_t))
        return std::nullopt;
    Reader reader(header.subspan(MAGIC.size()));
    // Braced initialisers are evaluated from left to right, so the width is read first, as it lies
    // in the file.
    const PictureSize size{.width = reader.number(), .height = reader.number()};
    if (size.width == 0 || size.height == 0 || size.width > MAX_SIDE_PIXELS || size.height > MAX_SIDE_PIXELS)
        return std::nullopt;
    return size;
}

BandedPicture BandedPicture::decode(base::ByteView file) {
    if (!recognises(file))
        throw base::Error("The picture is damaged");
    Reader reader(file.subspan(MAGIC.size()));
    const std::uint32_t width = reader.number();
    const std::uint32_t height = reader.number();
    const std::uint32_t colours = reader.number();
    const std::uint32_t bandCount = reader.number();
    if (width == 0 || height == 0 || width > MAX_SIDE_PIXELS || height > MAX_SIDE_PIXELS)
        throw base::Error("A picture cannot measure {} x {} pixels", width, height);
    // Every band has at least one row, so there cannot be more bands than rows. This also bounds
    // the tables allocated below.
    if (colours == 0 || colours > MAX_COLOURS || bandCount == 0 || bandCount > height)
        throw base::Error("The picture is damaged: {} colours in {} bands", colours, bandCount);

    BandedPicture picture;
    picture._width = static_cast<int>(width);
    picture._height = static_cast<int>(height);
    picture._palette.resize(colours);
    std::memcpy(picture._palette.data(), reader.take(colours * sizeof(std::uint32_t)).data(),
                colours * sizeof(std::uint32_t));

    std::vector<Band> bands(bandCount);
    std::vector<std::uint32_t> frameBytes(bandCount);
    std::uint32_t top = 0;
    for (std::uint32_t index = 0; index < bandCount; ++index) {
        const std::uint32_t rows = reader.number();
        frameBytes[index] = reader.number();
        // Comparing with the rows left avoids the overflow that `top + rows` could have, and `top`
        // never passes `height`. For a height of 300, bands of 128, 128 and 44 rows start at 0,
        // 128 and 256.
        if (rows == 0 || rows > height - top)
            throw base::Error("The picture is damaged: its bands do not add up to its height");
        bands[index] = {static_cast<int>(top), static_cast<int>(rows), {}};
        top += rows;
    }
    if (top != height)
        throw base::Error("The picture is damaged: its bands do not add up to its height");
    // A second pass, because the frames begin only after the whole table.
    for (std::uint32_t index = 0; index < bandCount; ++index)
        bands[index].frame = reader.take(frameBytes[index]);

    // Each band decompresses straight into its place; the pages are first touched there, on its own thread.
    picture._indices.resize(static_cast<std::size_t>(width) * height);
    base::WorkerPool::forEach(bands.size(), [&](std::size_t index) {
        const Band& band = bands[index];
        const auto out =
            std::span(picture._indices)
                .subspan(static_cast<std::size_t>(band.top) * width, static_cast<std::size_t>(band.rows) * width);
        decompress(band, out);
        std::uint8_t highest = 0;
        for (const std::uint8_t colour : out)
            highest = std::max(highest, colour);
        // `expand` looks colours up without a check and relies on this one.
        if (highest >= colours)
            throw base::Error("The picture is damaged: it uses colours that its palette lacks");
    });
    return picture;
}

// Checks nothing: the rows must lie within the picture, `colours` must cover every index used, and
// `out` needs room for `rows` times the width.
void BandedPicture::expand(int top, int rows, std::span<const std::uint32_t> colours,
                           std::span<std::uint32_t> out) const {
    const auto width = static_cast<std::size_t>(_width);
    const auto from =
        std::span(_indices).subspan(static_cast<std::size_t>(top) * width, static_cast<std::size_t>(rows) * width);
    std::ranges::transform(from, out.begin(), [colours](std::uint8_t colour) { return colours[colour]; });
}

Bitmap BandedPicture::toBitmap() const {
    // May start unfilled because the chunks below cover every row.
    Bitmap bitmap = Bitmap::unfilled(_width, _height);
    const auto width = static_cast<std::size_t>(_width);
    // Rounded up so that a partial chunk counts: 300 rows give 3 chunks, the last with 44 rows.
    const auto chunks = static_cast<std::size_t>((_height + EXPAND_ROWS - 1) / EXPAND_ROWS);
    base::WorkerPool::forEach(chunks, [&](std::size_t chunk) {
        const int top = static_cast<int>(chunk) * EXPAND_ROWS;
        const int rows = std::min(EXPAND_ROWS, _height - top);
        expand(top, rows, _palette, bitmap.pixels().subspan(top * width, rows * width));
    });
    return bitmap;
}

} // namespace platform
