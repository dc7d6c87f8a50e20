/*
 * Builds the encyclopedia's hub and the base of the pages it leads to. Each tile is bound at
 * compile time to a screen type, and a click creates that screen and slides it in. Going back
 * creates the hub anew, so neither side keeps a pointer to the other or any state between visits.
 */
#include "screens/help/ScreenEncyclopedia.h"

#include "data/Resources.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/FontsAsset.h"
#include "media/text/SmartTextField.h"
#include "screens/help/ScreenHelpEnemies.h"
#include "screens/help/ScreenHelpMisc.h"
#include "screens/help/ScreenHelpTowers.h"

namespace screens {
namespace {

constexpr int TILE_COUNT = 3;
/// The inside of a tile; its border lies around it.
constexpr double TILE_INSIDE = 180;
constexpr double TILE_BORDER = 1;
// The outer measure, 182 here, by which tiles are spaced and their logos centred.
constexpr double TILE_SIZE = TILE_INSIDE + 2 * TILE_BORDER;
/// A caption is as big as its text and this much more.
constexpr double CAPTION_PADDING = 4;
constexpr double CAPTION_GAP = 7;

/// A category: its picture in the middle of a clear square with a thin border.
class EncyclopediaCategoryButton : public display::Container {
public:
    EncyclopediaCategoryButton(const std::string& category, std::string_view picture) {
        setName(category);
        addChild(media::GraphicTools::getFrame(TILE_INSIDE, TILE_INSIDE, TILE_BORDER, media::GraphicTools::STEEL_LINE));
        auto& logo = addChild(media::picture(picture));
        logo.setName("logo");
        // A logo 100 wide starts at 41. One larger than the tile would get a negative offset and
        // stick out equally on both sides.
        logo.setPosition((TILE_SIZE - logo.width()) / 2, (TILE_SIZE - logo.height()) / 2);
        setUseHandCursor(true);
    }
};

} // namespace

template <class Screen>
void ScreenEncyclopedia::addTile(int index, const std::string& category, std::string_view picture,
                                 std::string_view captionKey) {
    // Equal gaps stand before, between and after the tiles. A visible width of 800 leaves 254, so
    // the gap is 63 and the tiles start at 63, 308 and 553; the fraction cut off widens the right
    // edge.
    const double gap = std::trunc((visibleWidth() - TILE_COUNT * TILE_SIZE) / (TILE_COUNT + 1));
    auto& tile = add<EncyclopediaCategoryButton>(category, picture);
    tile.setPosition(gap + index * (TILE_SIZE + gap), (visibleHeight() - TILE_SIZE) / 2);
    tile.onClick([this] { slideTo(std::make_unique<Screen>(map()), SlideDirection::Forward); });

    display::TextFormat format = media::FontsAsset::getStyle("form-gameover-score");
    format.align = display::Align::Center;
    auto& caption = add<media::SmartTextField>(data::Resources::getText(captionKey), format);
    caption.setName(std::string(captionKey));
    caption.setWidth(caption.textWidth() + CAPTION_PADDING);
    caption.setHeight(caption.textHeight() + CAPTION_PADDING);
    caption.setVerticalAlign(display::VerticalAlign::Center);
    caption.alignTo(tile.x() + TILE_SIZE / 2, tile.y() - CAPTION_GAP, display::VerticalAlign::Bottom,
                    display::Align::Center);
}

// The indices must stay below TILE_COUNT, which sets the gaps. A fourth tile without a higher
// count would start at 798 in a width of 800.
ScreenEncyclopedia::ScreenEncyclopedia(ScreenLevels& map)
    : SubScreen(map, "encyclopedia", "screen_logo_encyclopedia", "Encyclopedia") {
    addTile<ScreenHelpTowers>(0, "Towers", "logo_towers", "ALLIES");
    addTile<ScreenHelpEnemies>(1, "Enemies", "logo_enemies", "ENEMIES");
    addTile<ScreenHelpMisc>(2, "Misc", "logo_misc", "MISC");
}

// The category also forms the screen's name: "Towers" gives "helpTowers".
HelpScreen::HelpScreen(ScreenLevels& map, const std::string& category)
    : SubScreen(map, "help" + category, {}, "Encyclopedia: " + category) {}

void HelpScreen::goBack() {
    slideTo(std::make_unique<ScreenEncyclopedia>(map()), SlideDirection::Backward);
}

} // namespace screens
