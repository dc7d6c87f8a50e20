/*
 * Builds a button from a clear field with a pictogram centred on it, and shows its state by
 * opacity alone.
 */
#include "widgets/buttons/ButtonSimple.h"

#include "display/scene/Shape.h"

namespace widgets {

ButtonSimple::ButtonSimple(Symbol symbol, std::string name) {
    constexpr double INSET = (GLYPH.width - Pictogram::DEFAULT_SIZE) / 2;
    setName(std::move(name));
    setUseHandCursor(true);
    // The strips of 8 units left of and above the glyph do not react to the pointer.
    setHitArea(GLYPH);

    // The field of the glyph is clear: the button has no background.
    auto& glyph =
        add<display::Shape>(display::Rect{0, 0, GLYPH.width, GLYPH.height}, display::Color{display::BLACK, 0});
    glyph.setName("glyph");
    glyph.setPosition(GLYPH.topLeft());
    glyph.setTouchable(false);
    add<Pictogram>(symbol).setPosition(GLYPH.x + INSET, GLYPH.y + INSET);
}

void ButtonSimple::setOn(bool on) {
    // Only the look changes; a button that is off can still be clicked.
    constexpr double OFF_ALPHA = 0.5;
    setAlpha(on ? 1 : OFF_ALPHA);
}

} // namespace widgets
