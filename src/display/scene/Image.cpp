/*
 * Draws the texture, passing the state through unchanged when the colour is white.
 */
#include "display/scene/Image.h"

#include "display/render/Painter.h"

namespace display {

void Image::draw(Painter& painter, const DrawState& state) {
    painter.drawTexture(_texture, _color == WHITE ? state : state.colored({_color}));
}

} // namespace display
