/*
 * Builds text fields from named styles and places them by an anchor or in a box, the box methods
 * building on `alignTo`.
 */
#include "media/text/SmartTextField.h"

#include "data/Text.h"
#include "media/text/FontsAsset.h"

namespace media {

SmartTextField::SmartTextField(std::string text, std::string_view style)
    : SmartTextField(std::move(text), FontsAsset::getStyle(style)) {}

SmartTextField::SmartTextField(std::string text, display::TextFormat format)
    : TextField(std::move(text), std::move(format)) {
    setTouchable(false);
}

SmartTextField& SmartTextField::alignTo(double x, double y, display::VerticalAlign vertical,
                                        display::Align horizontal) {
    setAnchor(horizontal, vertical);
    setPosition(x, y);
    return *this;
}

SmartTextField& SmartTextField::fitInto(const display::Rect& box, display::VerticalAlign vertical) {
    wrapAt(box.width);
    setHeight(box.height);
    setVerticalAlign(vertical);
    setShrinkToFit(true);
    // Anchors the field by its top left corner, whatever `vertical` is: that argument only places
    // the text inside the box.
    return alignTo(box.x, box.y);
}

SmartTextField& SmartTextField::fitLineInto(const display::Rect& box) {
    fitInto(box, display::VerticalAlign::Center);
    // Has to follow `fitInto`, which sets the field up to wrap.
    setWordWrap(false);
    return *this;
}

// Works on the text that each field holds at the time of the call, so fields added or changed
// later need another call.
void replacePlaceholdersInClip(display::Container& clip) {
    for (display::TextField* field : clip.findAll<display::TextField>()) {
        field->setTouchable(false);
        field->setText(data::Text::replacePlaceholders(field->text()));
    }
}

} // namespace media
