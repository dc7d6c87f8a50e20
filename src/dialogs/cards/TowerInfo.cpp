#include "dialogs/cards/TowerInfo.h"

#include "data/Resources.h"
#include "dialogs/cards/CardTable.h"
#include "game/tooltips/InteligenceTooltip.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "widgets/descriptions/LocationDescription.h"
#include "widgets/descriptions/NumberFormat.h"

#include <fmt/core.h>

#include <cmath>

namespace dialogs {
namespace {

using display::Rect;
using media::SmartTextField;
namespace GraphicTools = media::GraphicTools;

constexpr double MARGIN = 10;
constexpr double PORTRAIT_WIDTH = 180;
constexpr Rect NAME{205, 8, 200, 24};
constexpr display::Point TABLE_CORNER{200, 36};
constexpr double TABLE_WIDTH = 205;

/// A recon unit has twice the rows and less to say, so its picture and table reach further down.
struct Measures {
    double rowHeight;
    double bottom;
};
constexpr Measures COMBAT{24, 204};
constexpr Measures RECON{15.5, 257};

std::string reconValue(const game::InteligenceInfo::Row& row) {
    if (row.title == "DFREQ")
        return widgets::plainNumber(std::round(row.value));
    // In binary 1.3 lies just beside 13 tenths.
    constexpr double ROUNDING_SLACK = 1e-6;
    const double steps = row.title == "DARMOR" ? 100 : 10;
    return widgets::plainNumber(std::trunc(row.value * steps + ROUNDING_SLACK) / steps);
}

CardTable& addPortraitAndTable(display::Container& card, int item, const Measures& measures) {
    card.addChild(makePortrait(item, {MARGIN, MARGIN, PORTRAIT_WIDTH, measures.bottom - MARGIN}));
    auto& table = card.add<CardTable>(TABLE_WIDTH, measures.rowHeight);
    table.setPosition(TABLE_CORNER);
    return table;
}

} // namespace

TowerInfo::TowerInfo(int item) : _skill(fmt::format("L{}", item)) {
    setName("towerInfo");
    addChild(GraphicTools::getPanel({0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT}));
    if (data::lineOf(item) == data::NET_RECON)
        addReconContent(item);
    else
        addCombatContent(item);
}

void TowerInfo::addCombatContent(int item) {
    widgets::LocationDescription location(item);
    location.setIgnoreSkills(true);
    const widgets::Description description = location.describe().value();

    CardTable& table = addPortraitAndTable(*this, item, COMBAT);
    for (const auto& [title, value] : description.rows)
        table.addRow(title, value);
    addTexts(description.unitname, description.description, COMBAT.bottom + MARGIN);
}

void TowerInfo::addReconContent(int item) {
    const game::InteligenceInfo info = game::InteligenceTooltip::getInfo(item, false);

    CardTable& table = addPortraitAndTable(*this, item, RECON);
    for (const auto& [title, rows] : info.sections) {
        table.addHeading(title);
        for (const auto& row : rows)
            table.addRow(row.title, reconValue(row));
    }
    addTexts(info.unitname, data::Resources::getText(fmt::format("INTELDESC{}", item)), RECON.bottom + MARGIN);
}

void TowerInfo::addTexts(const std::string& unitName, const std::string& description, double descriptionTop) {
    add<SmartTextField>(unitName, "title").fitLineInto(NAME);
    add<SmartTextField>(description, "description")
        .fitInto(Rect::fromEdges(MARGIN, descriptionTop, DEFAULT_WIDTH - MARGIN, DEFAULT_HEIGHT - MARGIN));
}

std::unique_ptr<display::Container> makePortrait(int item, const Rect& box) {
    auto portrait = std::make_unique<display::Container>();
    portrait->setPosition(box.topLeft());
    if (const display::Texture picture = media::Library::getInstance().getTexture(fmt::format("LI{}", item))) {
        const double scale = std::max(box.width / picture.width(), box.height / picture.height());
        const display::Point crop{box.width / scale, box.height / scale};
        const Rect middle{(picture.width() - crop.x) / 2, (picture.height() - crop.y) / 2, crop.x, crop.y};
        portrait->add<display::Image>(picture.region(middle)).setScale(scale);
    }
    portrait->addChild(GraphicTools::getPanel({0, 0, box.width, box.height}, {display::BLACK, 0}));
    return portrait;
}

} // namespace dialogs
