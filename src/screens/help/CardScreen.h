#pragma once

#include "screens/help/ScreenEncyclopedia.h"

#include <optional>

namespace screens {

/// A help screen that shows one information card beside a set of icons. The cards form a vertical strip in the order
/// of the icons: a later one drops in from above and pushes the one on show out below.
///
/// A card stands in the menu container, since it travels across the whole height of the stage.
class CardScreen : public HelpScreen {
protected:
    CardScreen(ScreenLevels& map, const std::string& category, double changeSeconds);

    /// Where cards come to rest, from the panel's corner.
    void setCardPosition(display::Point position) { _cardPosition = position; }
    /// Adds a picture in a thin border, with its top left corner at `corner`, that chooses the next card of the strip.
    Container& addIcon(const std::string& name, const std::string& picture, display::Point corner,
                       display::Color border);
    /// Ignored while a change runs, and for the card on show.
    void select(std::size_t index);

    /// Also the place to report the choice.
    [[nodiscard]] virtual std::unique_ptr<DisplayObject> makeCard(std::size_t index) = 0;

private:
    void goBack() override;
    void moveHighlight(const display::Rect& icon);

    double _changeSeconds;
    display::Point _cardPosition;
    std::vector<display::Rect> _icons;
    std::optional<std::size_t> _shown;
    display::Ref<DisplayObject> _card;
    bool _changing = false;
    DisplayObject* _highlight = nullptr;
};

} // namespace screens
