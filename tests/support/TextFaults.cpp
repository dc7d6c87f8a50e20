/*
 * Walks the text fields that the harness finds, skips those that are empty, hidden or scrolled out
 * of their window, and puts the rest through three independent checks. One field can therefore
 * appear up to three times in the result, once for each fault.
 */
#include "support/TextFaults.h"

#include "display/text/TextField.h"

namespace support {
namespace {

/// True for what lies on another page of a scrolling window.
bool isScrolledAway(const display::DisplayObject& object) {
    for (const display::DisplayObject* holder = object.parent(); holder; holder = holder->parent())
        if (const auto window = holder->scrollRect()) {
            const display::Point corner = holder->localToGlobal(window->topLeft());
            const display::Rect shown{corner.x, corner.y, window->width, window->height};
            if (shown.intersected(object.stageBounds()).empty())
                return true;
        }
    return false;
}

} // namespace

std::vector<std::string> textFaults(DisplayHarness& harness) {
    // Half a unit of leeway on each side, so a field that ends at 0.3 past the edge still counts
    // as on the stage.
    const display::Rect screen =
        display::Rect{0, 0, harness.stage().width(), harness.stage().height()}.inflated(0.5, 0.5);
    std::vector<std::string> faults;
    for (const display::TextField* field : harness.findAll<display::TextField>()) {
        if (field->text().empty() || !DisplayHarness::isShown(*field) || isScrolledAway(*field))
            continue;
        if (field->overflows())
            faults.push_back("overflows its box: " + field->text());
        // A union with the screen differs from the screen only when the field sticks out: one that
        // starts at x = -3 pulls the left edge from -0.5 to -3. The right side passes through
        // `united` as well, so both sides of this exact comparison come from the same arithmetic.
        if (screen.united(field->stageBounds()) != screen.united(screen))
            faults.push_back("leaves the stage: " + field->text());
        if (!field->missingGlyphs().empty())
            faults.push_back("lacks a glyph: " + field->text());
    }
    return faults;
}

} // namespace support
