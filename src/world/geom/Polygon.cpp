/*
 * Reads a polygon's corners from path text and answers questions about its middle, its bounding
 * box and whether it contains a point. The last corner is joined to the first by insidePolygon, so
 * the text need not repeat it.
 */
#include "world/geom/Polygon.h"

#include "base/Math.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace world {

namespace {

constexpr int FAR_COORDINATE = 9999;

/// Takes the longest run of `characters` off the front of `text`.
std::string_view takeRun(std::string_view& text, std::string_view characters) {
    // When every character matches, the search returns npos and the run is the whole text.
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

double toNumber(std::string_view text) {
    double number = 0;
    // Reading stops at the first character that does not fit, so "1.2.3" gives 1.2. A run without
    // a number, such as "-", leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// Takes "x,y" off the front of `text`, or leaves it alone.
std::optional<Point2D> takePair(std::string_view& text) {
    std::string_view rest = text;
    takeRun(rest, " \t\r\n");
    const std::string_view x = takeRun(rest, "0123456789.-");
    if (x.empty() || takeRun(rest, ",").size() != 1)
        return std::nullopt;
    const std::string_view y = takeRun(rest, "0123456789.");
    if (y.empty())
        return std::nullopt;
    text = rest;
    return Point2D{toNumber(x), toNumber(y)};
}

} // namespace

Polygon Polygon::fromString(std::string_view text) {
    std::vector<Point2D> points;
    Point2D cursor;
    char letter = 0;
    // Each round consumes a pair or at least one character, so unreadable text cannot stall the
    // loop.
    while (!text.empty()) {
        const char first = text.front();
        std::string_view rest = text.substr(1);
        const bool isWordCharacter = std::isalnum(static_cast<unsigned char>(first)) || first == '_';
        auto pair = isWordCharacter ? takePair(rest) : std::nullopt;
        if (pair)
            letter = first;
        else if ((pair = takePair(text)))
            rest = text;
        text = rest;
        if (!pair)
            continue;
        // The letter stays in force for pairs that follow without one: "m 10,10 5,0 0,5" gives
        // (10,10), (15,10) and (15,15).
        if (letter == 'm')
            cursor = {cursor.x + pair->x, cursor.y + pair->y};
        points.push_back(cursor);
    }
    return Polygon(std::move(points));
}

Point2D Polygon::center() const {
    if (_points.empty())
        return {};
    int sumX = 0;
    int sumY = 0;
    for (const Point2D& point : _points) {
        sumX = base::toInt(sumX + point.x);
        sumY = base::toInt(sumY + point.y);
    }
    // The corners are averaged, not the area. Dividing as double keeps the fraction: a sum of 20
    // over 3 corners gives about 6.67.
    const auto count = static_cast<double>(_points.size());
    return {sumX / count, sumY / count};
}

Polygon::Rect Polygon::rect() const {
    int left = FAR_COORDINATE;
    int top = FAR_COORDINATE;
    int right = 0;
    int bottom = 0;
    for (const Point2D& point : _points) {
        left = std::min(left, base::toInt(point.x));
        top = std::min(top, base::toInt(point.y));
        right = std::max(right, base::toInt(point.x));
        bottom = std::max(bottom, base::toInt(point.y));
    }
    return {left, top, right - left, bottom - top};
}

bool Polygon::insidePolygon(double x, double y) const {
    if (_points.size() < 3)
        return false;
    bool inside = false;
    Point2D a = _points.back();
    for (const Point2D& b : _points) {
        // Counts the edges that a ray toward +x crosses; an odd number means inside. The lower end
        // of an edge is excluded, so a corner the ray passes through is not counted for both
        // edges. Level edges never span, which also rules out a division by zero below. In a
        // square from 0 to 10, the point (5,5) crosses just the right edge.
        const bool spans = y > std::min(a.y, b.y) && y <= std::max(a.y, b.y) && x <= std::max(a.x, b.x);
        if (spans && (a.x == b.x || x <= (y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x))
            inside = !inside;
        a = b;
    }
    return inside;
}

} // namespace world
