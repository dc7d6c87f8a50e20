/*
 * Turns one contour at a time into a triangle mesh whose corners carry a coverage, which falls to
 * 0 at the outer rim. place() loads the points in pixels and empties the buffers; then fill() or
 * stroke() emits the mesh that corners(), indices() and bounds() expose. stroke() may move the
 * stored points onto the pixel grid, so place the contour again before using it for anything else.
 */
#include "display/render/Tessellator.h"

#include "display/geometry/Polygon.h"

#include <algorithm>

namespace display {
namespace {

constexpr double HALF_FRINGE = 0.5;
/// Sharper corners are blunted, in multiples of the offset.
constexpr double MITER_LIMIT = 2;
constexpr double TOLERANCE_PIXELS = 1e-6;

Point direction(Point from, Point to) {
    const double length = (to - from).length();
    return length > 0 ? (to - from) * (1 / length) : Point{};
}

/// Rounds halves the same way on both sides of zero, so that a shape keeps its size wherever it is.
double nearestPixel(double position) {
    // Takes -0.5 to 0 and 0.5 to 1, where std::round would give -1 and 1.
    return std::floor(position + 0.5);
}

/// A thin bar keeps its thickness wherever it lies; a wide one keeps its edges, so that neighbours meet.
void snapSpan(double& start, double& length) {
    constexpr double THIN_PIXELS = 4;
    // A start of 10.2 and a length of 1.4 become 10 and 1: the bar is rounded about its middle and
    // never vanishes.
    if (length < THIN_PIXELS) {
        const double thickness = std::max(nearestPixel(length), 1.0);
        start = nearestPixel(start + (length - thickness) / 2);
        length = thickness;
    } else {
        // Needs the unrounded start, so the length comes first. From 10.4 to 15.7 gives 10 to 16.
        length = nearestPixel(start + length) - nearestPixel(start);
        start = nearestPixel(start);
    }
}

} // namespace

void Tessellator::place(std::span<const Point> points, const Matrix& toPixels) {
    _points.clear();
    _corners.clear();
    _indices.clear();
    for (const Point point : points)
        _points.push_back(toPixels.apply(point));
}

bool Tessellator::upright(bool closed) const {
    for (std::size_t i = 0; i + (closed ? 0 : 1) < _points.size(); ++i) {
        const Point edge = _points[(i + 1) % _points.size()] - _points[i];
        // The smaller component is near zero for a horizontal or vertical edge; the tolerance
        // absorbs rounding in the matrix.
        if (std::min(std::abs(edge.x), std::abs(edge.y)) > TOLERANCE_PIXELS)
            return false;
    }
    return true;
}

std::optional<Rect> Tessellator::snappedRectangle() const {
    if (_points.size() != 4 || !upright(true))
        return std::nullopt;
    Rect box = boundsOf(_points);
    // An empty box is left alone, as snapSpan() would make it at least one pixel thick.
    if (!box.empty()) {
        snapSpan(box.x, box.width);
        snapSpan(box.y, box.height);
    }
    return box;
}

Point Tessellator::miter(std::size_t index, bool closed) const {
    const std::size_t count = _points.size();
    Point in = direction(_points[(index + count - 1) % count], _points[index]);
    Point out = direction(_points[index], _points[(index + 1) % count]);
    // An open contour has no edge before its first point or after its last, and the wrapped index
    // would reach the opposite end.
    if (!closed && index == 0)
        in = out;
    if (!closed && index == count - 1)
        out = in;
    // The mean of the two unit normals shortens as the corner sharpens, so dividing by its length
    // twice gives the miter. Directions (1, 0) and (0, 1) have the mean (0.5, -0.5) and the result
    // (1, -1). The limit takes over once the path turns by more than 120 degrees.
    const Point mean{(in.y + out.y) / 2, -(in.x + out.x) / 2};
    const double length = mean.length();
    return length > 0 ? mean * (std::min(1 / length, MITER_LIMIT) / length) : Point{};
}

void Tessellator::fill(std::span<const std::uint32_t> triangles) {
    // Something smaller than a pixel covers only a part of one.
    const Rect box = boundsOf(_points);
    const auto coverage = static_cast<float>(std::min(box.width, 1.0) * std::min(box.height, 1.0));
    // miter() keeps to one side of the path, so the winding decides which sign points out of the
    // shape.
    const double outward = signedArea(_points) > 0 ? HALF_FRINGE : -HALF_FRINGE;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Point offset = miter(i, true) * outward;
        _corners.push_back({_points[i] - offset, coverage});
        _corners.push_back({_points[i] + offset, 0});
    }
    // Each point made two corners, the inner one first, so point 3 is corner 6. The triangles must
    // therefore index the points given to place().
    for (const std::uint32_t index : triangles)
        _indices.push_back(index * 2);
    joinSections(2, true);
}

void Tessellator::stroke(double pixelWidth, bool closed) {
    // A line thinner than a pixel is drawn one pixel wide but fainter: a width of 0.3 gets a
    // coverage of 0.3.
    const auto coverage = static_cast<float>(std::min(pixelWidth, 1.0));
    double half = std::max(pixelWidth, 1.0) / 2;
    double fringe = HALF_FRINGE;
    if (upright(closed)) {
        // Puts both edges on pixel borders, which need no fringe. A width of 2.6 becomes 3, and a
        // centre at 10.2 moves to 10.5, with edges at 9 and 12.
        half = nearestPixel(2 * half) / 2;
        fringe = 0;
        for (Point& point : _points)
            point = {nearestPixel(point.x - half) + half, nearestPixel(point.y - half) + half};
    }

    const auto addSection = [&](Point center, Point across, float core) {
        _corners.push_back({center + across * (half + fringe), 0});
        _corners.push_back({center + across * (half - fringe), core});
        _corners.push_back({center - across * (half - fringe), core});
        _corners.push_back({center - across * (half + fringe), 0});
    };
    // Needs at least one point, and two when open, since each end takes its direction from its
    // neighbour.
    const std::size_t last = _points.size() - 1;
    // An extra section without coverage lies just beyond each open end, so that the end fades like
    // the sides.
    if (!closed)
        addSection(_points[0] + direction(_points[1], _points[0]) * fringe, miter(0, closed), 0);
    for (std::size_t i = 0; i <= last; ++i)
        addSection(_points[i], miter(i, closed), coverage);
    if (!closed)
        addSection(_points[last] + direction(_points[last - 1], _points[last]) * fringe, miter(last, closed), 0);
    joinSections(4, closed);
}

void Tessellator::joinSections(std::uint32_t size, bool closed) {
    const auto count = static_cast<std::uint32_t>(_corners.size());
    // A closed contour joins its last section to the first through the modulo; an open one stops
    // before it.
    for (std::uint32_t section = 0; section + (closed ? 0 : size) < count; section += size) {
        const std::uint32_t next = (section + size) % count;
        for (std::uint32_t i = 0; i + 1 < size; ++i)
            _indices.insert(_indices.end(),
                            {section + i, next + i, next + i + 1, section + i, next + i + 1, section + i + 1});
    }
}

// Includes the fringe. There must be corners already, since minmax needs a range that is not
// empty.
Rect Tessellator::bounds() const {
    const auto [left, right] = std::ranges::minmax(_corners, {}, [](const Corner& c) { return c.position.x; });
    const auto [top, bottom] = std::ranges::minmax(_corners, {}, [](const Corner& c) { return c.position.y; });
    return Rect::fromEdges(left.position.x, top.position.y, right.position.x, bottom.position.y);
}

} // namespace display
