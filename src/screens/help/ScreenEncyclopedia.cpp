#include "screens/help/ScreenEncyclopedia.h"

#include "data/Resources.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "screens/help/ScreenHelpEnemies.h"
#include "screens/help/ScreenHelpMisc.h"
#include "screens/help/ScreenHelpTowers.h"
#include "widgets/buttons/Highlight.h"

namespace screens {
namespace {

constexpr int TILE_COUNT = 3;
constexpr display::Rect TILE{0, 0, 182, 182};
constexpr double PICTURE_MARGIN = 3;
constexpr double CAPTION_GAP = 7;

class EncyclopediaCategoryButton : public display::Container {
public:
    EncyclopediaCategoryButton(const std::string& category, std::string_view picture) {
        setName(category);
        addChild(media::GraphicTools::getPanel(TILE));
        addChild(media::pictureIn(picture, TILE.inflated(-PICTURE_MARGIN, -PICTURE_MARGIN)));
        widgets::addHighlight(*this, TILE);
    }
};

} // namespace

template <class Screen>
void ScreenEncyclopedia::addTile(int index, const std::string& category, std::string_view picture,
                                 std::string_view captionKey) {
    const double gap = std::trunc((visibleWidth() - TILE_COUNT * TILE.width) / (TILE_COUNT + 1));
    auto& tile = add<EncyclopediaCategoryButton>(category, picture);
    tile.setPosition(gap + index * (TILE.width + gap), (visibleHeight() - TILE.height) / 2);
    tile.onClick([this] { slideTo(std::make_unique<Screen>(map()), SlideDirection::Forward); });

    add<media::SmartTextField>(data::Resources::getText(captionKey), "form-gameover-score")
        .alignTo(tile.x() + TILE.width / 2, tile.y() - CAPTION_GAP, display::VerticalAlign::Bottom,
                 display::Align::Center);
}

ScreenEncyclopedia::ScreenEncyclopedia(ScreenLevels& map)
    : SubScreen(map, "encyclopedia", "screen_logo_encyclopedia", "Encyclopedia") {
    addTile<ScreenHelpTowers>(0, "Towers", "logo_towers", "ALLIES");
    addTile<ScreenHelpEnemies>(1, "Enemies", "logo_enemies", "ENEMIES");
    addTile<ScreenHelpMisc>(2, "Misc", "logo_misc", "MISC");
}

HelpScreen::HelpScreen(ScreenLevels& map, const std::string& category)
    : SubScreen(map, "help" + category, {}, "Encyclopedia: " + category) {}

void HelpScreen::goBack() {
    slideTo(std::make_unique<ScreenEncyclopedia>(map()), SlideDirection::Backward);
}

} // namespace screens
