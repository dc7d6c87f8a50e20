/*
 * Splits a picture into bands and repeats each draw list for the bands it concerns. Every band is
 * bound with its top row as origin, so one list in picture pixels serves them all. Textures appear
 * on first access, and take on the opacity remembered by setOpaque.
 */
#include "display/render/LayerPicture.h"

#include "display/render/DrawList.h"
#include "display/render/Gpu.h"

#include <algorithm>

namespace display {

LayerPicture::LayerPicture(int width, int height, int bandRows)
    : _width(width), _height(height), _bandRows(std::clamp(bandRows, 1, height)) {
    // With 250 rows and bands of 100, the second band shows rows 100 to 200 and holds 99 to 201.
    // The height must be at least 1 for the clamp above.
    for (int top = 0; top < _height; top += _bandRows) {
        const int bottom = std::min(top + _bandRows, _height);
        _bands.push_back({std::max(top - 1, 0), std::min(bottom + 1, _height), top, bottom, std::nullopt});
    }
}

bool LayerPicture::alive() const {
    return std::ranges::all_of(_bands, [](const Band& band) { return !band.texture || band.texture->alive(); });
}

void LayerPicture::setOpaque(bool opaque) {
    _opaque = opaque;
    for (Band& band : _bands)
        if (band.texture)
            band.texture->page().setOpaque(opaque);
}

void LayerPicture::draw(Gpu& gpu, const DrawList& list, const PixelBox& rows) {
    for (Band& band : _bands)
        if (band.top < rows.bottom && rows.top < band.bottom) {
            bind(gpu, band);
            // The overlap test keeps this box from being empty, which would clear the whole band.
            gpu.clear({BLACK, 0}, {0, std::max(rows.top, band.top), _width, std::min(rows.bottom, band.bottom)});
            list.submit(gpu);
        }
}

void LayerPicture::drawOver(Gpu& gpu, const DrawList& list) {
    for (Band& band : _bands)
        if (band.texture) {
            bind(gpu, band);
            list.submit(gpu);
        }
}

void LayerPicture::bind(Gpu& gpu, Band& band) {
    gpu.drawTo(texture(band), pointOf(0, band.top));
}

RenderTarget& LayerPicture::whole() {
    return texture(_bands.front());
}

RenderTarget& LayerPicture::texture(Band& band) {
    if (!band.texture) {
        band.texture.emplace(_width, band.bottom - band.top);
        band.texture->page().setOpaque(_opaque);
    }
    return *band.texture;
}

} // namespace display
