/*
 * Owns SDL objects through unique pointers whose one deleter picks the release function by the
 * pointer's type. A surface from `surfaceOver` borrows its pixels, so the bitmap must outlive it.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

class Bitmap;

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    void operator()(SDL_Locale* locales) const { SDL_free(locales); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// A surface that reads the bitmap's pixels in place.
[[nodiscard]] SdlHandle<SDL_Surface> surfaceOver(const Bitmap& bitmap);

} // namespace platform
