/*
 * Turns a level's description into two flattened batches. Positions inside a batch are in art
 * pixels; the batch's own scale brings them to map pixels, and `stamp` goes the opposite way.
 * Pictures cover those added before them, so the order of the calls in `drawMap` is the order of
 * depth.
 */
#include "view/map/Tile.h"

#include "base/Error.h"
#include "display/scene/Image.h"
#include "view/Projection.h"
#include "view/map/RoadsGrid.h"

#include <algorithm>

namespace view {
namespace {

using display::Matrix;
using levels::MapPicture;

/// Pixels of the art for one map pixel.
constexpr double ART_SCALE = 2.56;

display::Texture requireTexture(const std::string& name, media::Atlas setting) {
    display::Texture texture = media::TexturesAsset::getInstance().getTexture(name, setting);
    if (!texture)
        throw base::Error("The level's terrain setting has no picture \"{}\"", name);
    return texture;
}

void addPictures(display::QuadBatch& batch, const std::vector<MapPicture>& pictures, media::Atlas setting,
                 const Matrix& plane = {}) {
    for (const MapPicture& picture : pictures) {
        const display::Texture texture = requireTexture(picture.name, setting);
        // Without a pivot of its own, a picture is centred on its position.
        const display::Point pivot = media::TexturesAsset::getInstance()
                                         .getPivot(picture.name, setting)
                                         .value_or(display::Point{texture.width() / 2, texture.height() / 2});
        // The pivot is taken off before the plane applies, so a road piece turns and flattens
        // together with its place in the network.
        batch.addQuad(texture, Matrix::translation(picture.x - pivot.x, picture.y - pivot.y).then(plane));
    }
}

void addGround(display::QuadBatch& batch, const levels::MapDescription& map, media::Atlas setting) {
    for (const levels::GroundLayer& layer : map.ground) {
        const display::Texture texture = requireTexture(layer.name, setting);
        // `scaleDivider` is how many times the texture repeats down the map. With a map 600 high,
        // a texture 300 high and a divider of 2, the scale is 1 and the 600 pixels hold two tiles.
        // The tiled area is divided by the scale because the matrix multiplies it back.
        const double scale = map.height / texture.height() / layer.scaleDivider;
        batch.addTiled(texture, map.width / scale, map.height / scale, Matrix::scaling(scale, scale));
    }
}

/// The pieces are drawn from straight above, so they are laid down as the camera sees the ground.
Matrix planeOf(const levels::RoadNetwork& roads) {
    // Turning comes before squeezing: the squeeze belongs to the screen's vertical axis, not to
    // the roads' own.
    return Matrix::rotation(base::toRadians(roads.rotation)).then(Matrix::scaling(1, Projection::groundSqueeze()));
}

void sortBackToFront(std::vector<MapPicture>& pictures) {
    // Lower pictures come later and so cover those behind them; at equal y, x decides, and full
    // ties keep the level's order.
    std::ranges::stable_sort(pictures, {}, [](const MapPicture& picture) { return std::pair(picture.y, picture.x); });
}

void flatten(display::QuadBatch& batch, const levels::MapDescription& map, const display::CacheOptions& options) {
    batch.setScrollRect(display::rectOf(0, 0, map.width, map.height));
    batch.setCacheAsBitmap(true, options);
    batch.setScale(1 / ART_SCALE);
}

} // namespace

Tile drawMap(const levels::MapDescription& map, media::Atlas setting) {
    std::vector<MapPicture> flat;
    std::vector<MapPicture> raised = map.buildings;
    for (const levels::Decoration& decoration : map.decorations)
        (decoration.onGround ? flat : raised).push_back(decoration);
    sortBackToFront(flat);
    sortBackToFront(raised);

    Tile tile{std::make_unique<display::QuadBatch>(), std::make_unique<display::QuadBatch>()};
    // The ground goes in first, then the roads, then the flat decoration, or the ground would hide
    // them.
    addGround(*tile.backgroundImage, map, setting);
    if (map.roads)
        addPictures(*tile.backgroundImage, generateImagesMap(*map.roads), setting, planeOf(*map.roads));
    addPictures(*tile.backgroundImage, flat, setting);
    addPictures(*tile.environmentImage, raised, setting);

    flatten(*tile.backgroundImage, map, {.opaque = true});
    flatten(*tile.environmentImage, map, {});
    return tile;
}

void stamp(display::QuadBatch& ground, const display::Image& image) {
    // An image at x = 100 in map pixels lands at 256 in the batch, which the batch's scale shows
    // at 100 again.
    ground.addQuad(image.texture(), image.transform().then(Matrix::scaling(ART_SCALE, ART_SCALE)));
}

} // namespace view
