#pragma once

#include "display/render/RenderTarget.h"

#include <optional>
#include <vector>

namespace display {

class DrawList;
class Gpu;
struct PixelBox;

/// The pixels of a layer. The software renderer touches all the memory of a new texture at once, which for a large
/// one takes longer than a frame, so a large picture is kept in bands of rows: each is a texture of its own, made when
/// it is first drawn into. A band holds a row more above and below those that it shows, so that smoothing across a
/// seam reads the same pixels as it would in one texture. Each band in sight costs a draw call.
class LayerPicture {
public:
    /// `bandRows` is the most rows that one band shows.
    LayerPicture(int width, int height, int bandRows);

    [[nodiscard]] Point size() const { return pointOf(_width, _height); }
    [[nodiscard]] int bandRows() const { return _bandRows; }
    /// False once its context is gone, and its pixels with it.
    [[nodiscard]] bool alive() const;
    [[nodiscard]] bool opaque() const { return _opaque; }
    void setOpaque(bool opaque);

    /// Submits a list that is in the picture's pixels to each band that holds some of `rows`, having cleared those.
    void draw(Gpu& gpu, const DrawList& list, const PixelBox& rows);
    /// The same without clearing, onto the bands already made.
    void drawOver(Gpu& gpu, const DrawList& list);
    /// Calls back with the page of each band, the rows that it shows in the picture's pixels, and where they lie on
    /// the page.
    template <class Visit>
    void forEachBand(Visit visit) {
        for (Band& band : _bands) {
            const double rows = band.bottom - band.top;
            visit(texture(band).page(), rectOf(0, band.shownTop, _width, band.shownBottom - band.shownTop),
                  Rect{0, (band.shownTop - band.top) / rows, 1, (band.shownBottom - band.shownTop) / rows});
        }
    }
    /// The texture of a picture of one band.
    [[nodiscard]] RenderTarget& whole();

private:
    struct Band {
        /// The rows that the texture holds, and of those the rows that it shows.
        int top;
        int bottom;
        int shownTop;
        int shownBottom;
        std::optional<RenderTarget> texture;
    };

    RenderTarget& texture(Band& band);
    /// Draws into the band from here on, in the picture's pixels.
    void bind(Gpu& gpu, Band& band);

    int _width;
    int _height;
    int _bandRows;
    bool _opaque = false;
    std::vector<Band> _bands;
};

} // namespace display
