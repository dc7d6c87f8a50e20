#pragma once

#include "screens/help/ScreenEncyclopedia.h"

namespace screens {

/// One page on fire support, stars and skills, and achievements, named "helpMisc".
class ScreenHelpMisc : public HelpScreen {
public:
    explicit ScreenHelpMisc(ScreenLevels& map);

private:
    void addFireSupport(const display::Rect& column);
    void addStars(const display::Rect& column);
    void addHeading(std::string_view key, const display::Rect& column, double y);
    /// The text spans from `top` to `bottom` of the column, right of `indent`.
    void addText(std::string_view key, const display::Rect& column, double top, double bottom, double indent = 0);
};

} // namespace screens
