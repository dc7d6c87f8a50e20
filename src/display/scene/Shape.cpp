/*
 * Keeps a list of figures, one for each usable contour, and both draws and hit-tests from it.
 * Adding a figure widens the bounds, which also serve as a quick first test for hits.
 */
#include "display/scene/Shape.h"

#include "display/geometry/Polygon.h"
#include "display/render/Painter.h"

namespace display {

Shape& Shape::fill(const Path& path, const Paint& paint) {
    for (const Path::Contour& contour : path.contours())
        if (contour.points.size() >= 3)
            addFigure({contour, paint, triangulate(contour.points)});
    return *this;
}

Shape& Shape::stroke(const Path& path, double width, const Paint& paint) {
    for (const Path::Contour& contour : path.contours())
        if (contour.points.size() >= 2 && width > 0)
            addFigure({contour, paint, {}, width});
    return *this;
}

Shape& Shape::clear() {
    if (!_figures.empty())
        invalidate();
    _figures.clear();
    _bounds = {};
    return *this;
}

void Shape::addFigure(Figure figure) {
    // Half of a stroke lies outside its path, so a width of 4 adds 2 on each side. A fill has
    // width 0 and adds nothing.
    const double reach = figure.strokeWidth / 2;
    _bounds = _bounds.united(boundsOf(figure.contour.points).inflated(reach, reach));
    _figures.push_back(std::move(figure));
    invalidate();
}

void Shape::draw(Painter& painter, const DrawState& state) {
    for (const Figure& figure : _figures) {
        // Skips only the painting; hitContent() does not look at alpha.
        if (figure.paint.color().alpha <= 0)
            continue;
        if (figure.strokeWidth > 0)
            painter.stroke(figure.contour, figure.strokeWidth, figure.paint, state);
        else
            painter.fill(figure.contour.points, figure.triangles, figure.paint, state);
    }
}

DisplayObject* Shape::hitContent(Point point) {
    const auto covers = [&](const Figure& figure) {
        const auto& [points, closed] = figure.contour;
        // A stroke is hit within half its width of the outline, so the inside of a stroked
        // rectangle lets the pointer through.
        return figure.strokeWidth > 0 ? distanceToOutline(points, closed, point) <= figure.strokeWidth / 2
                                      : polygonContains(points, point);
    };
    return _bounds.contains(point) && std::any_of(_figures.begin(), _figures.end(), covers) ? this : nullptr;
}

} // namespace display
