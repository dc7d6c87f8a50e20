#pragma once

#include "screens/help/ScreenEncyclopedia.h"

namespace screens {

/// One page on fire support, stars and skills, and achievements, named "helpMisc". Its texts are named by their keys.
class ScreenHelpMisc : public HelpScreen {
public:
    explicit ScreenHelpMisc(ScreenLevels& map);

private:
    void addStars(double left);
    void addLogo(const std::string& name, display::Point corner);
    /// Centred in the span of `width` from `left`.
    void addHeading(std::string_view key, double left, double width, double y);
    void addText(std::string_view key, display::Point corner, double wrap, bool breaksLines = false);
};

} // namespace screens
