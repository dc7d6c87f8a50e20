/*
 * Resolves slash-separated paths to objects of a running game, reads their geometry, opacity,
 * text, format and paint, and wraps such readings as rows of a table. Path readings go through
 * Probe::get, which throws when a name is not found, so a broken path ends a measurement instead
 * of yielding a false value. The row makers read nothing themselves: they copy the path and the
 * expected value into a row whose function does the reading later, when it is handed a Probe.
 */
#include "display/scene/Container.h"
#include "display/text/TextField.h"
#include "play/layout/LayoutTable.h"

#include <cmath>

namespace layout {
namespace {

// The names are views into `path`, so its characters must outlive them. "a/b" gives "a" and "b";
// an empty path gives one empty name, so front() of the result is valid for any input.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> names;
    // With <= a trailing slash still yields its empty last name: for "a/" start becomes 2, equal
    // to the size, and one more round runs.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Two passes let a shown object win over a hidden one of the same name; a hidden one is returned
// only when no shown one matches.
display::DisplayObject* findWithin(const display::Container& within, std::string_view name) {
    for (const bool shownOnly : {true, false})
        if (auto* found = within.findIf([&](display::DisplayObject& object) {
                return object.name() == name && (!shownOnly || support::DisplayHarness::isShown(object));
            }))
            return found;
    return nullptr;
}

std::uint8_t channel(std::uint32_t argb, int shift) {
    return static_cast<std::uint8_t>(argb >> shift & 0xFF);
}

} // namespace

// The first name is looked up by the game, each later one inside the object found before it.
display::DisplayObject& Probe::get(std::string_view path) {
    const auto names = splitPath(path);
    display::DisplayObject* found = &game.get(names.front());
    for (std::size_t index = 1; index < names.size(); ++index) {
        const auto* container = dynamic_cast<const display::Container*>(found);
        // An object that is no container ends the path just as a missing name does, with the same
        // error.
        found = container ? findWithin(*container, names[index]) : nullptr;
        if (!found)
            throw base::Error("Nothing named \"{}\" is inside \"{}\"", names[index], names[index - 1]);
    }
    return *found;
}

// A hidden object counts as absent here, although get would return it. Errors of other types pass
// through.
bool Probe::has(std::string_view path) {
    try {
        return support::DisplayHarness::isShown(get(path));
    } catch (const base::Error&) {
        return false;
    }
}

display::Rect Probe::box(std::string_view path, std::string_view space) {
    display::DisplayObject& object = get(path);
    // `space` is itself a path, resolved from the game and not from the object.
    if (space.empty())
        return object.bounds();
    return object.boundsIn(get(space));
}

display::Rect Probe::stageBox(std::string_view path) {
    return get(path).stageBounds();
}

double Probe::alpha(std::string_view path) {
    return get(path).alpha();
}

// Multiplies opacities from the object up to its root: 0.5 inside a parent of 0.8 gives 0.4, and
// one invisible ancestor makes it 0.
double Probe::shownAlpha(std::string_view path) {
    double shown = 1;
    for (const display::DisplayObject* object = &get(path); object; object = object->parent())
        shown *= object->visible() ? object->alpha() : 0;
    return shown;
}

std::string Probe::text(std::string_view path) {
    return get<display::TextField>(path).text();
}

Argb Probe::paint(std::string_view path, display::Point local) {
    return paint(get(path), local);
}

// Captures the object twice and solves for its colour and opacity. Half-clear red reads (128, 0,
// 0) over black and (255, 127, 127) over white: each channel gives 255 - 127 = 128, so opacity is
// 128 / 255, red is 128 / opacity = 255, and the result is 0x80FF0000.
Argb Probe::paint(display::DisplayObject& object, display::Point local) {
    display::Stage& stage = game.stage();
    const display::Point pixel = stage.toPixels(object.localToGlobal(local));
    const auto readAt = [&](display::Rgb background) {
        const platform::Bitmap picture = stage.captureAlone(object, background);
        // Rounding down turns -0.5 into -1, which the check below rejects; a plain cast would give
        // 0 and read the edge pixel.
        const int x = static_cast<int>(std::floor(pixel.x));
        const int y = static_cast<int>(std::floor(pixel.y));
        if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
            throw base::Error("({}, {}) of \"{}\" lies off the window", local.x, local.y, object.name());
        return picture.pixel(x, y);
    };
    const std::uint32_t overBlack = readAt(display::BLACK);
    const std::uint32_t overWhite = readAt(display::WHITE);
    // Over black a channel shows c * a; over white c * a + 255 * (1 - a).
    double alphaSum = 0;
    for (const int shift : {16, 8, 0})
        alphaSum += 255.0 - (channel(overWhite, shift) - channel(overBlack, shift));
    const double opacity = std::clamp(alphaSum / 3 / 255, 0.0, 1.0);
    std::uint32_t argb = static_cast<std::uint32_t>(std::lround(opacity * 255)) << 24;
    // A fully clear point stays 0 in all channels, which also avoids dividing by zero.
    if (opacity > 0)
        for (const int shift : {16, 8, 0}) {
            // Rounding in the captures can push the quotient past 255, and without the clamp it
            // would spill into the next channel.
            const double value = std::clamp(channel(overBlack, shift) / opacity, 0.0, 255.0);
            argb |= static_cast<std::uint32_t>(std::lround(value)) << shift;
        }
    return {argb};
}

void Probe::waitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    if (!game.runUntil(condition, seconds))
        throw base::Error("Waited {} s of the game's time for {} in vain", seconds, what);
}

const display::TextFormat& Probe::format(std::string_view path) {
    return get<display::TextField>(path).format();
}

// Subtracting the mapped origin leaves only the scale, and the length holds under rotation too.
// Size 12 in a field drawn twice as tall gives 24.
double Probe::letterSize(std::string_view path) {
    display::TextField& field = get<display::TextField>(path);
    const display::Point origin = field.localToGlobal({0, 0});
    return field.format().size * (field.localToGlobal({0, 1}) - origin).length();
}

Argb Probe::screen(display::Point stagePoint) {
    return {0xFF000000U | game.colorAt(stagePoint)};
}

// The inner lambda turns the double into a Value, so that rows of numbers, colours and texts share
// one type.
Row number(std::string subject, std::string object, double expected, double tolerance, std::string how,
           std::function<double(Probe&)> measure) {
    return {std::move(subject), std::move(object),
            expected,           tolerance,
            std::move(how),     [measure = std::move(measure)](Probe& probe) -> Value { return measure(probe); }};
}

Row color(std::string subject, std::string object, std::uint32_t argb, double tolerance, std::string how,
          std::function<Argb(Probe&)> measure) {
    return {std::move(subject), std::move(object),
            Argb{argb},         tolerance,
            std::move(how),     [measure = std::move(measure)](Probe& probe) -> Value { return measure(probe); }};
}

Row text(std::string subject, std::string object, std::string expected, std::string how,
         std::function<std::string(Probe&)> measure) {
    return {std::move(subject),  std::move(object),
            std::move(expected), 0,
            std::move(how),      [measure = std::move(measure)](Probe& probe) -> Value { return measure(probe); }};
}

// Yields up to four rows. A negative width or height leaves its row out, while zero is still
// checked.
std::vector<Row> boxRows(const std::string& subject, const std::string& object, std::string path,
                         display::Rect expected, double tolerance, std::string space) {
    const std::string where = space.empty() ? "its parent" : "\"" + space + "\"";
    std::vector<Row> rows;
    // Places left of or above the origin are read like any other; only the marker -1 leaves a place out.
    const auto side = [&](const char* name, double value, double display::Rect::*member, bool place) {
        if (place ? value == LEAVE_OUT : value < 0)
            return;
        rows.push_back(number(subject, fmt::format("{}: {}", object, name), value, tolerance,
                              fmt::format("the bounds of \"{}\" in the space of {}", path, where),
                              [=](Probe& probe) { return probe.box(path, space).*member; }));
    };
    side("x", expected.x, &display::Rect::x, true);
    side("y", expected.y, &display::Rect::y, true);
    side("width", expected.width, &display::Rect::width, false);
    side("height", expected.height, &display::Rect::height, false);
    return rows;
}

Row alphaRow(const std::string& subject, const std::string& object, std::string path, double expected,
             double tolerance) {
    return number(subject, object + ": opacity", expected, tolerance, fmt::format("the opacity of \"{}\"", path),
                  [=](Probe& probe) { return probe.alpha(path); });
}

Row paintRow(const std::string& subject, const std::string& object, std::string path, display::Point local,
             std::uint32_t argb, double tolerance) {
    return color(subject, object, argb, tolerance,
                 fmt::format("the paint of \"{}\" alone at ({}, {})", path, local.x, local.y),
                 [=](Probe& probe) { return probe.paint(path, local); });
}

// Alpha is forced to FF on both sides of the colour row, so that only red, green and blue are
// compared.
std::vector<Row> styleRows(const std::string& subject, const std::string& object, std::string path,
                           const TextStyle& style) {
    const std::string how = fmt::format("the format of \"{}\"", path);
    return {number(subject, object + ": letter size", style.size, 0.01, how + ", in stage units",
                   [=](Probe& probe) { return probe.letterSize(path); }),
            color(subject, object + ": letter colour", 0xFF000000U | style.rgb, 0, how,
                  [=](Probe& probe) { return Argb{0xFF000000U | probe.format(path).color}; }),
            text(subject, object + ": font", style.font, how, [=](Probe& probe) { return probe.format(path).font; }),
            number(subject, object + ": bold", style.bold ? 1 : 0, 0, how + ": 1 when bold",
                   [=](Probe& probe) { return probe.format(path).bold ? 1.0 : 0.0; })};
}

void add(std::vector<Row>& rows, std::vector<Row> more) {
    std::ranges::move(more, std::back_inserter(rows));
}

} // namespace layout
