/*
 * Draws one strip per line of units, with a logo and an upgrade tree of icons, and places the card
 * beside them. All of it is built in onArrived, which ends by choosing the first card. The icons'
 * indices are later looked up in data::ITEM_CODES, so the order in which strips and items are
 * visited here decides which card an icon opens.
 */
#include "screens/help/ScreenHelpTowers.h"

#include "data/Resources.h"
#include "dialogs/cards/TowerInfo.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "services/Analytics.h"

namespace screens {
namespace {

using dialogs::TowerInfo;
using display::Point;
using display::Rect;

constexpr double CHANGE_SECONDS = 0.4;
constexpr int LINES = 3;
constexpr double ICO_BG_WIDTH = 300;
constexpr double ICO_BG_HEIGHT = 112;
constexpr double ICO_DISTANCE = 10;
constexpr int COLUMNS = 4;
constexpr double CHARDEF_WRAP = 400;
constexpr display::Color ICON_BORDER{display::WHITE, 15.0 / 255};

// Middle is for a column with a single icon; Upper and Lower share a column between the two
// branches.
enum class Place { Middle, Upper, Lower };

// Where one step of the upgrade tree stands within its strip.
struct Step {
    int column;
    Place place;
};

/// The upgrade tree: the basic item leads to its upgrade, which branches into an upper and a lower line.
constexpr Step STEPS[] = {{0, Place::Middle}, {1, Place::Middle}, {2, Place::Upper},
                          {3, Place::Upper},  {2, Place::Lower},  {3, Place::Lower}};

std::string itemName(int item) {
    return "L" + std::to_string(item);
}

std::string logoOf(int line) {
    return "weaponlogo" + std::to_string(line);
}

} // namespace

ScreenHelpTowers::ScreenHelpTowers(ScreenLevels& map) : CardScreen(map, "Towers", CHANGE_SECONDS) {}

// Adds its children without clearing earlier ones, so it expects to run once for a screen.
void ScreenHelpTowers::onArrived() {
    const double margin = std::trunc((visibleWidth() - ICO_BG_WIDTH - TowerInfo::DEFAULT_WIDTH) / 3);
    // The gap stands above, between and below the strips. A visible height of 400 leaves 64, so
    // the gap is 16 and the strips start at 16, 144 and 272.
    const double gap = std::trunc((visibleHeight() - LINES * ICO_BG_HEIGHT) / (LINES + 1));
    // This one picture gives the size for the whole layout, so the icons need equal measures.
    const auto sample = media::picture("L110");
    const Point icon{sample->width(), sample->height()};
    // The icons of all strips stand in the columns that the last strip's logo leaves room for.
    const double lastLogo = media::picture(logoOf(LINES))->width();
    // With icons 50 wide and a logo of 40, 30 remain and each margin is 10. The columns then start
    // at 60, 120, 180 and 240, which leaves 10 at the right.
    const double lastMargin = (ICO_BG_WIDTH - (COLUMNS - 1) * ICO_DISTANCE - COLUMNS * icon.x - lastLogo) / 3;
    const double firstColumn = lastLogo + 2 * lastMargin;

    for (int line = 1; line <= LINES; ++line) {
        const Rect strip{margin, gap + (line - 1) * (ICO_BG_HEIGHT + gap), ICO_BG_WIDTH, ICO_BG_HEIGHT};
        auto& background =
            addChild(media::GraphicTools::getRectangle(strip.width, strip.height, media::GraphicTools::DARK_GLASS));
        background.setName("strip" + std::to_string(line));
        background.setPosition(strip.topLeft());
        auto& logo = addChild(media::picture(logoOf(line)));
        logo.setName(logoOf(line));
        // Each logo gets a margin from its own width, while the icon columns stay aligned across
        // the strips.
        const double logoMargin = (ICO_BG_WIDTH - (COLUMNS - 1) * ICO_DISTANCE - COLUMNS * icon.x - logo.width()) / 3;
        logo.setPosition(strip.x + logoMargin, strip.y + (strip.height - logo.height()) / 2);

        // Two rows leave three equal spaces: icons 50 high give 4, so the rows start at 4 and 58.
        const double upper = (ICO_BG_HEIGHT - 2 * icon.y) / 3;
        // addIcon numbers the icons in this order, line by line, while makeCard indexes ITEM_CODES
        // directly. The two agree only if the codes are grouped by ascending line.
        for (const int item : data::ITEM_CODES) {
            if (data::lineOf(item) != line)
                continue;
            // stepOf must give 0 to 5. Step 4, for instance, stands in the third column, lower
            // row.
            const Step& step = STEPS[data::stepOf(item)];
            const double y = step.place == Place::Middle  ? (ICO_BG_HEIGHT - icon.y) / 2
                             : step.place == Place::Upper ? upper
                                                          : 2 * upper + icon.y;
            addIcon(itemName(item), itemName(item),
                    {strip.x + firstColumn + step.column * (icon.x + ICO_DISTANCE), strip.y + y}, ICON_BORDER);
        }
    }

    const Point card{visibleWidth() - margin - TowerInfo::DEFAULT_WIDTH, gap};
    setCardPosition(card);
    // select reads both the icon's bounds and the card position, so it follows them.
    select(0);
    auto& about = add<media::SmartTextField>(data::Resources::getText("CHARDEF"), "tooltip-description");
    about.setName("CHARDEF");
    about.wrapAt(CHARDEF_WRAP);
    about.alignTo(card.x, visibleHeight() - gap, display::VerticalAlign::Bottom);
}

std::unique_ptr<display::DisplayObject> ScreenHelpTowers::makeCard(std::size_t index) {
    const int item = data::ITEM_CODES.at(index);
    services::Analytics::getInstance().TrackEvent("TowerInfo Help", "Show", itemName(item));
    return std::make_unique<TowerInfo>(item);
}

} // namespace screens
