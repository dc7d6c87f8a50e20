#include "screens/help/ScreenHelpMisc.h"

#include "base/Random.h"
#include "data/AppConfig.h"
#include "data/Resources.h"
#include "data/Text.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/FontsAsset.h"
#include "media/text/SmartTextField.h"

namespace screens {
namespace {

using display::Rect;
using namespace media::GraphicTools;

constexpr double PAGE_HEIGHT = 375;
constexpr double MARGIN = 12;
constexpr double HEADING_HEIGHT = 34;
constexpr double TEXT_SIZE = 12;
constexpr double TEXT_LEADING = 1;
constexpr double PICTURE_SIZE = 40;
constexpr double PICTURE_INDENT = 52;

constexpr double AIR_STRIKE_Y = 112;
constexpr double ARTILLERY_Y = 230;
constexpr double ACHIEVEMENTS_Y = 240;

constexpr std::array STRIKE_KEYS{" {STRIKEKEY1}", " {STRIKEKEY2}"};

constexpr double STAR_PITCH = 56;
constexpr double MIN_STAR_SIZE = 30;
constexpr double MAX_STAR_SIZE = 44;

/// A touch screen has no keys for the strikes.
std::string withoutKeys(std::string text) {
    if (data::AppConfig::getInstance().mobile)
        for (const std::string_view key : STRIKE_KEYS)
            text = data::Text::replaceFirst(std::move(text), key, "");
    return text;
}

} // namespace

ScreenHelpMisc::ScreenHelpMisc(ScreenLevels& map) : HelpScreen(map, "Misc") {
    const double half = visibleWidth() / 2;
    const Rect left = Rect{0, (visibleHeight() - PAGE_HEIGHT) / 2, half, PAGE_HEIGHT}.inflated(-MARGIN, -MARGIN / 3);
    const Rect right = left.translated({half, 0});
    add<display::Shape>(Rect{half, left.y + MARGIN, 1, left.height - 2 * MARGIN}, STEEL_LINE);

    addFireSupport(left);
    addStars(right);
    addHeading("ACHIEVEMENTS", right, ACHIEVEMENTS_Y);
    addText("ABOUTACHIEVEMENTS", right, ACHIEVEMENTS_Y + HEADING_HEIGHT, right.height);
}

void ScreenHelpMisc::addFireSupport(const Rect& column) {
    addHeading("FIRESUPPORT", column, 0);
    addText("ABOUTHELPERS", column, HEADING_HEIGHT, AIR_STRIKE_Y);
    addChild(media::pictureIn("weaponlogo4", {column.x, column.y + AIR_STRIKE_Y, PICTURE_SIZE, PICTURE_SIZE}));
    addText("ABOUTHELICOPTER", column, AIR_STRIKE_Y, ARTILLERY_Y, PICTURE_INDENT);
    addChild(media::pictureIn("weaponlogo5", {column.x, column.y + ARTILLERY_Y, PICTURE_SIZE, PICTURE_SIZE}));
    addText("ABOUTBOMBER", column, ARTILLERY_Y, column.height, PICTURE_INDENT);
}

void ScreenHelpMisc::addStars(const Rect& column) {
    addHeading("STARSNSKILLS", column, 0);
    addText("ABOUTSTARSNSKILLS", column, HEADING_HEIGHT, ACHIEVEMENTS_Y, PICTURE_INDENT);

    base::Random& random = base::cosmeticRandom();
    double y = column.y + HEADING_HEIGHT;
    for (const display::Rgb metal : {COLOR_GOLD, COLOR_SILVER, COLOR_BRONZE}) {
        const double size = random.nextBetween(MIN_STAR_SIZE, MAX_STAR_SIZE);
        const double x = column.x + random.nextBetween(0, MAX_STAR_SIZE - size);
        addChild(media::pictureIn("star", {x, y, size, size})).setTint(metal);
        y += STAR_PITCH;
    }
}

void ScreenHelpMisc::addHeading(std::string_view key, const Rect& column, double y) {
    add<media::SmartTextField>(data::Resources::getText(key), "form-title")
        .fitLineInto({column.x, column.y + y, column.width, HEADING_HEIGHT})
        .setTextColor(COLOR_AMBER);
}

void ScreenHelpMisc::addText(std::string_view key, const Rect& column, double top, double bottom, double indent) {
    display::TextFormat format = media::FontsAsset::getStyle("description-small");
    format.size = TEXT_SIZE;
    format.leading = TEXT_LEADING;
    add<media::SmartTextField>(data::Text::replacePlaceholders(withoutKeys(data::Resources::getText(key))), format)
        .fitInto(Rect::fromEdges(column.x + indent, column.y + top, column.right(), column.y + bottom));
}

} // namespace screens
