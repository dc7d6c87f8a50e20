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
    /// Marks the button that leads on.
    bool accent = false;
    display::Color background = media::GraphicTools::DARK_GLASS;
};

/// A captioned button; listen with `onClick`. It keeps its presses and clicks from whatever lies around or beneath it.
/// A caption that is too long shrinks, so the button always has its given size.
class ButtonDefault : public display::Container {
public:
    explicit ButtonDefault(const ButtonLook& look);

    [[nodiscard]] const std::string& label() const { return _caption->text(); }
    /// Replaces the caption.
    void Update(const std::string& label) { _caption->setText(label); }

private:
    media::SmartTextField* _caption = nullptr;
};

} // namespace widgets
