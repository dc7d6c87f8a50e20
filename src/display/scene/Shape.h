#pragma once

#include "display/geometry/Path.h"
#include "display/scene/DisplayObject.h"
#include "display/scene/Paint.h"

#include <cstdint>
#include <vector>

namespace display {

/// Anti-aliased vector drawing: fills and strokes, in the order given. Upright rectangles and lines are snapped to
/// pixels. The pointer hits what is drawn, however transparent, so a rectangle at alpha 0 is a free input shield.
class Shape : public DisplayObject {
public:
    Shape() = default;
    /// A filled rectangle.
    Shape(const Rect& rect, const Paint& paint) { fillRect(rect, paint); }

    Shape& fill(const Path& path, const Paint& paint);
    /// The stroke is centred on the path.
    Shape& stroke(const Path& path, double width, const Paint& paint);
    Shape& fillRect(const Rect& rect, const Paint& paint) { return fill(Path::rect(rect), paint); }
    Shape& strokeRect(const Rect& rect, double width, const Paint& paint) {
        return stroke(Path::rect(rect), width, paint);
    }
    Shape& clear();

protected:
    [[nodiscard]] Rect contentBounds() const override { return _bounds; }
    void draw(Painter& painter, const DrawState& state) override;
    [[nodiscard]] DisplayObject* hitContent(Point point) override;

private:
    /// One contour, filled (it has triangles) or stroked (it has a width).
    struct Figure {
        Path::Contour contour;
        Paint paint;
        std::vector<std::uint32_t> triangles;
        double strokeWidth = 0;
    };

    void addFigure(Figure figure);

    std::vector<Figure> _figures;
    Rect _bounds;
};

} // namespace display
