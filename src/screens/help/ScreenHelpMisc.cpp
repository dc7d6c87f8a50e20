#include "screens/help/ScreenHelpMisc.h"

#include "base/Random.h"
#include "data/AppConfig.h"
#include "data/Resources.h"
#include "data/Text.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"

namespace screens {
namespace {

using display::Point;
using namespace media::GraphicTools;

constexpr double DIVIDER_TOP = 10;
constexpr double DIVIDER_HEIGHT = 350;
/// A heading is as wide as its text and this much more.
constexpr double HEADING_PADDING = 5;

// Places from the panel's top left corner; on the right half, from the divider.
constexpr Point ABOUT_HELPERS{10, 30};
constexpr double ABOUT_HELPERS_WRAP = 360;
constexpr Point AIR_STRIKE_LOGO{10, 95};
constexpr Point AIR_STRIKE_TEXT{60, 90};
constexpr Point ARTILLERY_LOGO{10, 215};
constexpr Point ARTILLERY_TEXT{60, 210};
constexpr double STRIKE_WRAP = 310;

constexpr Point ABOUT_STARS{60, 30};
constexpr double ABOUT_STARS_WRAP = 305;
constexpr double STAR_TOPS[] = {30, 80, 130};
constexpr double MIN_STAR_SCALE = 0.3;
constexpr double MAX_STAR_SCALE = 0.5;
constexpr double STAR_SHIFT = 15;

constexpr double ACHIEVEMENTS_Y = 240;
constexpr Point ABOUT_ACHIEVEMENTS{12, 270};
constexpr double ABOUT_ACHIEVEMENTS_WRAP = 350;

constexpr std::array STRIKE_KEYS{" {STRIKEKEY1}", " {STRIKEKEY2}"};

/// The text marks a line break by a backslash and an "n".
std::string withLineBreaks(std::string text) {
    for (std::size_t mark = text.find("\\n"); mark != std::string::npos; mark = text.find("\\n", mark + 1))
        text.replace(mark, 2, "\n");
    return text;
}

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
    auto& divider = addChild(getRectangle(1, DIVIDER_HEIGHT, STEEL_LINE));
    divider.setName("divider");
    divider.setPosition(half, DIVIDER_TOP);

    addHeading("FIRESUPPORT", 0, half, 0);
    addText("ABOUTHELPERS", ABOUT_HELPERS, ABOUT_HELPERS_WRAP);
    addLogo("weaponlogo4", AIR_STRIKE_LOGO);
    addText("ABOUTHELICOPTER", AIR_STRIKE_TEXT, STRIKE_WRAP);
    addLogo("weaponlogo5", ARTILLERY_LOGO);
    addText("ABOUTBOMBER", ARTILLERY_TEXT, STRIKE_WRAP);

    addHeading("STARSNSKILLS", half, half, 0);
    // This text alone marks its line breaks.
    addText("ABOUTSTARSNSKILLS", {half + ABOUT_STARS.x, ABOUT_STARS.y}, ABOUT_STARS_WRAP, true);
    addStars(half);

    addHeading("ACHIEVEMENTS", half, half, ACHIEVEMENTS_Y);
    addText("ABOUTACHIEVEMENTS", {half + ABOUT_ACHIEVEMENTS.x, ABOUT_ACHIEVEMENTS.y}, ABOUT_ACHIEVEMENTS_WRAP);
}

void ScreenHelpMisc::addStars(double left) {
    // Gold, silver and bronze, as the map shows the stars won at hard, normal and easy difficulty. Each visit draws
    // them a little differently.
    base::Random& random = base::cosmeticRandom();
    const display::Rgb metals[] = {COLOR_GOLD, COLOR_SILVER, COLOR_BRONZE};
    for (std::size_t index = 0; index < std::size(metals); ++index) {
        auto& star = addChild(media::picture("star"));
        star.setName("star" + std::to_string(index));
        star.setTint(metals[index]);
        star.setScale(random.nextBetween(MIN_STAR_SCALE, MAX_STAR_SCALE));
        star.setPosition(left + random.nextBetween(0, STAR_SHIFT), STAR_TOPS[index]);
    }
}

void ScreenHelpMisc::addLogo(const std::string& name, Point corner) {
    auto& logo = addChild(media::picture(name));
    logo.setName(name);
    logo.setPosition(corner);
}

void ScreenHelpMisc::addHeading(std::string_view key, double left, double width, double y) {
    auto& heading = add<media::SmartTextField>(data::Resources::getText(key), "form-title");
    heading.setName(std::string(key));
    heading.setWidth(heading.textWidth() + HEADING_PADDING);
    heading.alignTo(left + width / 2, y, display::VerticalAlign::Top, display::Align::Center);
}

void ScreenHelpMisc::addText(std::string_view key, Point corner, double wrap, bool breaksLines) {
    const std::string text = data::Text::replacePlaceholders(withoutKeys(data::Resources::getText(key)));
    auto& field = add<media::SmartTextField>(breaksLines ? withLineBreaks(text) : text, "description-small");
    field.setName(std::string(key));
    field.wrapAt(wrap);
    field.alignTo(corner.x, corner.y);
}

} // namespace screens
