#pragma once

#include "display/scene/DisplayObject.h"
#include "display/texture/Texture.h"

#include <vector>

namespace display {

/// Many still pictures as one display object, each with a transform of its own. When the batch is cached as a
/// bitmap, a quad that is added later is painted onto the copy and costs nothing from then on.
class QuadBatch : public DisplayObject {
public:
    /// `color` multiplies the picture.
    void addQuad(const Texture& texture, const Matrix& transform, const Color& color = {});
    /// Covers (0, 0, width, height) with copies of the texture, cutting the last column and row.
    void addTiled(const Texture& texture, double width, double height, const Matrix& transform = {},
                  const Color& color = {});
    void clear();

protected:
    [[nodiscard]] Rect contentBounds() const override { return _bounds; }
    void draw(Painter& painter, const DrawState& state) override;
    void drawAdditions(Painter& painter, const DrawState& state) override;

private:
    struct Quad {
        Texture texture;
        Matrix transform;
        Color color;
    };

    std::vector<Quad> _quads;
    std::size_t _drawnCount = 0;
    Rect _bounds;
};

} // namespace display
