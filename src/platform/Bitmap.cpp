#include "platform/Bitmap.h"

#include "base/Error.h"
#include "platform/BandedPicture.h"
#include "platform/PictureSize.h"
#include "platform/SdlHandles.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <bit>
#include <limits>

namespace platform {
namespace {

constexpr std::uint32_t MAX_SIDE_PIXELS = 16384;
constexpr int BYTES_PER_PIXEL = 4;

/// SDL keeps a thread's error text in storage that it frees only for the threads that it started itself. Pictures
/// are decoded on the worker pool's threads, so each of those frees its own as it ends.
void freeSdlStorageAtThreadEnd() {
    struct ThreadStorage {
        ThreadStorage() = default;
        ThreadStorage(const ThreadStorage&) = delete;
        ThreadStorage& operator=(const ThreadStorage&) = delete;
        ~ThreadStorage() { SDL_TLSCleanup(); }
    };
    thread_local const ThreadStorage storage;
}

SdlHandle<SDL_Surface> loadSurface(base::ByteView file) {
    // Starting the codecs is not safe on two threads at once, so it is not left to the first decoding.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
    freeSdlStorageAtThreadEnd();

    if (file.empty() || file.size() > std::numeric_limits<int>::max())
        throw base::Error("A picture file cannot have {} bytes", file.size());
    PictureSize::of(file).requireWithin(MAX_SIDE_PIXELS);

    const SdlHandle<SDL_RWops> stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
    // Checked again in SDL's own way, so that no file reaches the decoder of a format that we do not use.
    if (IMG_isPNG(stream.get()) == 0 && IMG_isJPG(stream.get()) == 0 && IMG_isWEBP(stream.get()) == 0)
        throw base::Error("The picture is damaged");
    SdlHandle<SDL_Surface> surface(IMG_Load_RW(stream.get(), 0));
    if (!surface)
        throw base::Error("The picture is damaged: {}", SDL_GetError());
    return surface;
}

} // namespace

SdlHandle<SDL_Surface> surfaceOver(const Bitmap& bitmap) {
    // SDL has no read-only surface, and only `decode` writes to this one, over a bitmap of its own.
    auto* pixels = const_cast<std::uint32_t*>(bitmap.pixels().data());
    return SdlHandle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, bitmap.width(), bitmap.height(), 32, bitmap.width() * BYTES_PER_PIXEL, SDL_PIXELFORMAT_ARGB8888));
}

Bitmap::Bitmap(int width, int height, std::uint32_t argb)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(indexOf(0, _height), argb) {}

Bitmap Bitmap::unfilled(int width, int height) {
    Bitmap bitmap;
    bitmap._width = std::max(width, 0);
    bitmap._height = std::max(height, 0);
    bitmap._pixels.resize(bitmap.indexOf(0, bitmap._height));
    return bitmap;
}

Bitmap Bitmap::decode(base::ByteView file) {
    if (BandedPicture::recognises(file))
        return BandedPicture::decode(file).toBitmap();
    // Straight into place: through a surface, a terrain picture would be held twice while it is converted.
    if (int width = 0, height = 0; WebPGetInfo(file.data(), file.size(), &width, &height) != 0) {
        PictureSize::of(file).requireWithin(MAX_SIDE_PIXELS);
        Bitmap bitmap = unfilled(width, height);
        // Bytes in BGRA order are 0xAARRGGBB words on this machine.
        static_assert(std::endian::native == std::endian::little);
        const int stride = width * BYTES_PER_PIXEL;
        if (WebPDecodeBGRAInto(file.data(), file.size(), reinterpret_cast<std::uint8_t*>(bitmap._pixels.data()),
                               static_cast<std::size_t>(stride) * height, stride) == nullptr)
            throw base::Error("The picture is damaged");
        return bitmap;
    }
    const SdlHandle<SDL_Surface> surface = loadSurface(file);
    Bitmap bitmap(surface->w, surface->h);
    // Converted straight into place. Pixels of a colour key are skipped, and so stay transparent.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0)
        throw base::Error("The picture cannot be converted: {}", SDL_GetError());
    return bitmap;
}

base::Bytes Bitmap::encodePng() const {
    // Room for pixels that do not compress at all, with their row markers and chunk headers.
    constexpr std::size_t HEADER_BYTES = 1024;
    base::Bytes file(_pixels.size() * (BYTES_PER_PIXEL + 2) + HEADER_BYTES);
    const SdlHandle<SDL_RWops> stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
    if (IMG_SavePNG_RW(surfaceOver(*this).get(), stream.get(), 0) != 0)
        throw base::Error("The picture cannot be encoded: {}", SDL_GetError());
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return file;
}

} // namespace platform
