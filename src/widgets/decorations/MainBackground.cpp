#include "widgets/decorations/MainBackground.h"

#include "display/scene/Shape.h"
#include "media/Library.h"

#include <algorithm>

namespace widgets {

MainBackground::MainBackground(double width, double height) : _size{width, height}, _layers(add<Container>()) {
    // Two layers over the whole screen are worth flattening.
    _layers.setCacheAsBitmap(true, {.opaque = true});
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
        const double scale = std::max(_size.x / picture.width(), _size.y / picture.height());
        const display::Point crop = _size * (1 / scale);
        const display::Rect middle{(picture.width() - crop.x) / 2, (picture.height() - crop.y) / 2, crop.x, crop.y};
        _layers.add<display::Image>(picture.region(middle)).setScale(scale);
    }
    _layers.add<display::Shape>(display::Rect{0, 0, _size.x, _size.y},
                                display::Paint::pattern(library.getTexture("bg2x2")));
}

} // namespace widgets
