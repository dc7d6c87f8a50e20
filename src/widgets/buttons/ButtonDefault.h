#pragma once

#include "display/scene/Container.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"

#include <string>
#include <string_view>

namespace widgets {

struct ButtonLook {
    /// The display name.
    std::string name;
    std::string label;
    double width = 100;
    double height = 32;
    /// A picture of the library, left of the caption.
    std::string_view icon{};
    std::string_view style = "button-caption";
    /// Off for the buttons whose screen answers with a sound of its own.
    bool clickSound = true;
    /// Inside the ring.
    display::Color background = media::GraphicTools::DARK_GLASS;
};

/// A captioned button: a box in a one-pixel steel ring, an optional icon at its left, and the caption centred in the
/// room right of the icon. Listen with `onClick`; it keeps its presses and clicks from whatever lies around or beneath
/// it. Should the caption or the icon reach beyond the box, the whole button is scaled down on that axis until it
/// measures its given size again.
class ButtonDefault : public display::Container {
public:
    static constexpr double BORDER = 1;
    static constexpr display::Color BORDER_COLOR = media::GraphicTools::STEEL_LINE;

    explicit ButtonDefault(const ButtonLook& look);

    [[nodiscard]] const std::string& label() const { return _caption->text(); }
    /// Replaces the caption and centres it again; the button keeps its scale.
    void Update(const std::string& label);

private:
    void placeCaption();

    display::Point _size;
    double _iconRight = 0;
    media::SmartTextField* _caption = nullptr;
};

} // namespace widgets
