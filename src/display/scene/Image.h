#pragma once

#include "display/scene/DisplayObject.h"
#include "display/texture/Texture.h"

namespace display {

/// Shows a texture at its untrimmed size, with its top left corner at the origin.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture = {}) : _texture(std::move(texture)) {}

    [[nodiscard]] const Texture& texture() const { return _texture; }
    /// The image takes the size of the new texture.
    void setTexture(const Texture& texture) { change(_texture, texture); }
    /// Multiplies the picture's colours.
    [[nodiscard]] Rgb color() const { return _color; }
    void setColor(Rgb color) { change(_color, color); }

protected:
    [[nodiscard]] Rect contentBounds() const override { return {0, 0, _texture.width(), _texture.height()}; }
    void draw(Painter& painter, const DrawState& state) override;

private:
    Texture _texture;
    Rgb _color = WHITE;
};

} // namespace display
