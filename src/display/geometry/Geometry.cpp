/*
 * Combines rectangles and works out the matrix results that take more than one line. Nothing here
 * keeps state; each result is a new value.
 */
#include "display/geometry/Geometry.h"

#include <algorithm>

namespace display {

Rect Rect::united(const Rect& other) const {
    // Only a rectangle with both sides zero is skipped, so a flat one, such as the bounds of a
    // level line, still widens the result.
    if (other.width == 0 && other.height == 0)
        return *this;
    if (width == 0 && height == 0)
        return other;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const {
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                  std::min(bottom(), other.bottom()));
    // Rectangles that lie apart have a negative side here; they and merely touching ones become
    // the zero rectangle at the origin.
    return common.empty() ? Rect{} : common;
}

Matrix Matrix::rotation(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rect Matrix::boundsOf(const Rect& rect) const {
    const Point corner = apply(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A negative edge component moves the corner back: mirroring x = 1, width 3 gives corner -1
    // and across -3, so x = -4 and width 3.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Also turns away subnormal, infinite and NaN determinants, not just zero.
    if (!std::isnormal(determinant))
        return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

double Matrix::largestScale() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

} // namespace display
