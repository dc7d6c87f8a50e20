/*
 * Draws one of seven white symbols on a 24-unit grid and brings it to the requested size through
 * the object's scale alone. The constructor and `setSymbol` both lead to `redraw`, which wipes the
 * shape, lays down an invisible square and lets `drawSymbol` choose the drawing for the stored
 * symbol. The drawing helpers know nothing of the final size, so their coordinates are grid units.
 */
#include "widgets/buttons/Pictogram.h"

#include "base/Math.h"

namespace widgets {
namespace {

using display::Path;
using display::Shape;
using display::WHITE;

// Everything is drawn on a grid of `DEFAULT_SIZE`.
constexpr display::Point CENTER{12, 12};
constexpr double BOLD_STROKE = 3;
constexpr double THIN_STROKE = 1.8;

void drawSpeaker(Shape& shape) {
    constexpr double WAVE_SPREAD = 0.75;
    shape.fill(Path::polygon({{2, 8.5}, {6.5, 8.5}, {12, 3.5}, {12, 20.5}, {6.5, 15.5}, {2, 15.5}}), WHITE);
    for (const double radius : {5.0, 9.0})
        shape.stroke(Path().arc(CENTER, radius, -WAVE_SPREAD, WAVE_SPREAD), THIN_STROKE, WHITE);
}

void drawNote(Shape& shape) {
    shape.fill(Path::polygon({{8, 5}, {20, 2.5}, {20, 16.5}, {18, 16.5}, {18, 7}, {10, 8.7}, {10, 18.5}, {8, 18.5}}),
               WHITE);
    // Each head's box ends at the right edge of its stem (3 + 7 = 10, 13 + 7 = 20), and its middle
    // lies where the stem stops (15.7 + 2.8 = 18.5, 13.7 + 2.8 = 16.5). Move a head and its stem
    // together.
    shape.fill(Path::ellipse({3, 15.7, 7, 5.6}), WHITE).fill(Path::ellipse({13, 13.7, 7, 5.6}), WHITE);
}

void drawGear(Shape& shape) {
    constexpr int TEETH = 8;
    constexpr double HALF_TOOTH = 0.21;
    // The stroke reaches 2.1 to either side of the radius, so the ring covers 3.6 to 7.8 and
    // leaves the hub open.
    shape.stroke(Path::circle(CENTER, 5.7), 4.2, WHITE);
    for (int tooth = 0; tooth < TEETH; ++tooth) {
        const double angle = tooth * base::TWO_PI / TEETH;
        shape.fill(Path::sector(CENTER, 10.5, angle - HALF_TOOTH, angle + HALF_TOOTH, 7), WHITE);
    }
}

// There is no default case: a new symbol without a case of its own would show nothing but the
// clear square.
void drawSymbol(Shape& shape, Symbol symbol) {
    switch (symbol) {
    case Symbol::Check: shape.stroke(Path::polyline({{3.5, 12.5}, {9.5, 18.5}, {20.5, 6}}), BOLD_STROKE, WHITE); break;
    case Symbol::Cross:
        shape.stroke(Path().moveTo({5.5, 5.5}).lineTo({18.5, 18.5}).moveTo({18.5, 5.5}).lineTo({5.5, 18.5}),
                     BOLD_STROKE, WHITE);
        break;
    case Symbol::Speaker: drawSpeaker(shape); break;
    case Symbol::Note: drawNote(shape); break;
    case Symbol::Settings: drawGear(shape); break;
    case Symbol::Play: shape.fill(Path::polygon({{6, 3.5}, {21, 12}, {6, 20.5}}), WHITE); break;
    case Symbol::Pause: shape.fillRect({5, 4, 5, 16}, WHITE).fillRect({14, 4, 5, 16}, WHITE); break;
    }
}

} // namespace

Pictogram::Pictogram(Symbol symbol, double size) : _symbol(symbol) {
    // A size of 48 gives a scale of 2.
    setScale(size / DEFAULT_SIZE);
    // Strokes that cross must not show through each other when the symbol is dimmed.
    setGroupOpacity(true);
    redraw();
}

void Pictogram::setSymbol(Symbol symbol) {
    if (change(_symbol, symbol))
        redraw();
}

void Pictogram::redraw() {
    // The clear square gives every symbol the same bounds.
    clear().fillRect({0, 0, DEFAULT_SIZE, DEFAULT_SIZE}, {WHITE, 0});
    drawSymbol(*this, _symbol);
}

} // namespace widgets
