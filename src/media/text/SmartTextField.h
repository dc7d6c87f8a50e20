#pragma once

#include "display/scene/Container.h"
#include "display/text/TextField.h"

namespace media {

/// A text field in a named style (see `FontsAsset`), which the pointer passes through.
class SmartTextField : public display::TextField {
public:
    SmartTextField(std::string text, std::string_view style);
    SmartTextField(std::string text, display::TextFormat format);

    /// Puts one point of the text at (x, y), where it stays when the text changes.
    SmartTextField& alignTo(double x, double y, display::VerticalAlign vertical = display::VerticalAlign::Top,
                            display::Align horizontal = display::Align::Left);
    /// Gives the field this box, wraps the text in it, and reduces the letters if a translation needs more room.
    SmartTextField& fitInto(const display::Rect& box, display::VerticalAlign vertical = display::VerticalAlign::Top);
    /// The same for a text that must stay on one line, centred vertically.
    SmartTextField& fitLineInto(const display::Rect& box);
};

/// Replaces the "{KEY}" placeholders of every text field inside a clip, and lets the pointer pass through them.
void replacePlaceholdersInClip(display::Container& clip);

} // namespace media
