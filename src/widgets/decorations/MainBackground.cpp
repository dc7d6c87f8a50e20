#include "widgets/decorations/MainBackground.h"

#include "display/scene/Shape.h"
#include "media/Library.h"

namespace widgets {

MainBackground::MainBackground(double width, double height) : _size{width, height}, _layers(add<Container>()) {
    // Two layers over the whole screen are worth flattening.
    _layers.setCacheAsBitmap(true, {.opaque = true});
    setName("backdrop");
    redraw();
}

void MainBackground::setWidth(double width) {
    _size.x = width;
    redraw();
}

void MainBackground::setHeight(double height) {
    _size.y = height;
    redraw();
}

void MainBackground::redraw() {
    auto& library = media::Library::getInstance();
    _layers.removeChildren();

    if (const display::Texture picture = library.getTexture("main_background")) {
        // The picture spans the logical size and is stretched with it on each axis.
        auto& image = _layers.add<display::Image>(picture);
        image.setName("picture");
        image.setScale(_size.x / NORMAL_WIDTH, _size.y / NORMAL_HEIGHT);
    }
    _layers
        .add<display::Shape>(display::Rect{0, 0, _size.x, _size.y},
                             display::Paint::pattern(library.getTexture("bg2x2")))
        .setName("grid");
}

} // namespace widgets
