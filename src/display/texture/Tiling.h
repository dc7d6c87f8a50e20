#pragma once

#include "display/texture/Texture.h"

#include <algorithm>

namespace display {

/// Calls `place(tile, corner)` for each copy that it takes to cover `size`, with the last column and row cut to fit.
template <class Place>
void forEachTile(const Texture& texture, Point size, Place place) {
    const Point step{texture.width(), texture.height()};
    if (!(step.x > 0 && step.y > 0))
        return;
    for (int row = 0; row * step.y < size.y; ++row) {
        for (int column = 0; column * step.x < size.x; ++column) {
            const Point corner{column * step.x, row * step.y};
            place(texture.region({0, 0, std::min(step.x, size.x - corner.x), std::min(step.y, size.y - corner.y)}),
                  corner);
        }
    }
}

} // namespace display
