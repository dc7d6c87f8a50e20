#pragma once

#include "screens/framework/SubScreen.h"

namespace screens {

/// The encyclopedia's hub, named "encyclopedia", whose tiles "Towers", "Enemies" and "Misc" lead to the help screens.
class ScreenEncyclopedia : public SubScreen {
public:
    explicit ScreenEncyclopedia(ScreenLevels& map);

private:
    template <class Screen>
    void addTile(int index, const std::string& category, std::string_view picture, std::string_view captionKey);
};

/// A page of the encyclopedia. Its Back button leads to a new hub.
class HelpScreen : public SubScreen {
protected:
    HelpScreen(ScreenLevels& map, const std::string& category);

    void goBack() override;
};

} // namespace screens
