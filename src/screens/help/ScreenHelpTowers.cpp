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
constexpr Point STRIP{300, 112};
constexpr Point ICON{48, 42};
constexpr int COLUMNS = 4;
constexpr double ICON_DISTANCE = 10;
constexpr double LOGO_SIZE = 40;
constexpr double LOGO_MARGIN = (STRIP.x - (COLUMNS - 1) * ICON_DISTANCE - COLUMNS * ICON.x - LOGO_SIZE) / 3;

constexpr double UPPER = (STRIP.y - 2 * ICON.y) / 3;
constexpr double MIDDLE = (STRIP.y - ICON.y) / 2;
constexpr double LOWER = 2 * UPPER + ICON.y;

struct Step {
    int column;
    double y;
    /// The step that is upgraded into this one.
    std::optional<std::size_t> from;
};

constexpr Step STEPS[] = {{0, MIDDLE, {}}, {1, MIDDLE, 0}, {2, UPPER, 1}, {3, UPPER, 2}, {2, LOWER, 1}, {3, LOWER, 4}};

Rect iconBox(const Step& step, const Rect& strip) {
    const double x = LOGO_SIZE + 2 * LOGO_MARGIN + step.column * (ICON.x + ICON_DISTANCE);
    return {std::trunc(strip.x + x), std::trunc(strip.y + step.y), ICON.x, ICON.y};
}

display::Path linkBetween(const Rect& from, const Rect& to) {
    const double bend = (from.right() + to.x) / 2;
    return display::Path::polyline(
        {{from.right(), from.center().y}, {bend, from.center().y}, {bend, to.center().y}, {to.x, to.center().y}});
}

std::string itemName(int item) {
    return "L" + std::to_string(item);
}

} // namespace

ScreenHelpTowers::ScreenHelpTowers(ScreenLevels& map) : CardScreen(map, "Towers", CHANGE_SECONDS) {
    const double margin = std::trunc((visibleWidth() - STRIP.x - TowerInfo::DEFAULT_WIDTH) / 3);
    const double gap = std::trunc((visibleHeight() - LINES * STRIP.y) / (LINES + 1));
    for (int line = 1; line <= LINES; ++line)
        addStrip(line, {margin, gap + (line - 1) * (STRIP.y + gap), STRIP.x, STRIP.y});

    const Point card{visibleWidth() - margin - TowerInfo::DEFAULT_WIDTH, gap};
    setCardPosition(card);
    add<media::SmartTextField>(data::Resources::getText("CHARDEF"), "tooltip-description")
        .fitInto(
            Rect::fromEdges(card.x, card.y + TowerInfo::DEFAULT_HEIGHT, visibleWidth() - margin, visibleHeight() - gap),
            display::VerticalAlign::Bottom)
        .setTextColor(media::GraphicTools::COLOR_MUTED);
}

std::unique_ptr<display::DisplayObject> ScreenHelpTowers::makeCard(std::size_t index) {
    const int item = data::ITEM_CODES.at(index);
    services::Analytics::getInstance().TrackEvent("TowerInfo Help", "Show", itemName(item));
    return std::make_unique<TowerInfo>(item);
}

void ScreenHelpTowers::addStrip(int line, const Rect& strip) {
    auto& background = add<display::Shape>(strip, media::GraphicTools::DARK_GLASS);
    addChild(media::pictureIn("weaponlogo" + std::to_string(line),
                              {strip.x + LOGO_MARGIN, strip.y, LOGO_SIZE, strip.height}));

    for (const int item : data::ITEM_CODES) {
        if (data::lineOf(item) != line)
            continue;
        const Step& step = STEPS[data::stepOf(item)];
        const Rect box = iconBox(step, strip);
        addIcon(itemName(item), itemName(item), box);
        if (step.from)
            background.stroke(linkBetween(iconBox(STEPS[*step.from], strip), box), 1, media::GraphicTools::COLOR_MUTED);
    }
}

} // namespace screens
