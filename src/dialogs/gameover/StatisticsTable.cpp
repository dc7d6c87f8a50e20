#include "dialogs/gameover/StatisticsTable.h"

#include "base/Utf8.h"
#include "data/Resources.h"
#include "dialogs/Colors.h"
#include "display/scene/Image.h"
#include "media/audio/SoundManager.h"
#include "media/pictures/GraphicTools.h"
#include "media/pictures/TexturesAsset.h"
#include "media/text/LiveSmartTextField.h"

#include <fmt/core.h>

namespace dialogs {
namespace {

using display::Align;
using display::Rect;
using display::VerticalAlign;
using media::LiveSmartTextField;
namespace GraphicTools = media::GraphicTools;

constexpr int COLUMNS = 4;
constexpr int ROWS = 2;
constexpr double CELL_WIDTH = StatisticsTable::WIDTH / COLUMNS;
/// A header cell, and the darker band inside it, below the box's border or the rule above it.
constexpr double HEADER_HEIGHT = 20;
constexpr double BAND_HEIGHT = 19;
/// From the top of one row's header to the next.
constexpr double ROW_HEIGHT = 52;
/// Where the figures end and the strip of achievements begins.
constexpr double GRID_BOTTOM = 107;
constexpr double HEADER_PADDING = 4;
constexpr std::string_view VALUE_STYLE = "form-gameover-score";

constexpr double ICON_SIZE = 32;
constexpr double ICON_PITCH = 37;
constexpr double ICON_TOP = 113;
/// Icons fly in from 20 inside the frame's right edge, which lies 14 beyond the box's.
constexpr double ICON_MARGIN = 6;
constexpr double ICON_SECONDS = 0.5;
constexpr double ICON_START_ALPHA = 0.1;
constexpr double ICON_VOLUME = 1.25;

} // namespace

StatisticsTable::StatisticsTable(const progress::LevelStatistics& run, const std::vector<int>& time) {
    setTouchable(false);
    drawGrid();
    addClock(time);
    addFigure("INFANTRY_KILLS", run.infantrykills);
    addFigure("VEHICLES_KILLS", run.vehiclekills);
    addFigure("TANKS_KILLS", run.tankkills);
    addFigure("EMONEY", run.money, "$");
    addFigure("TARGETSAVE", run.guard, {}, fmt::format("/{}", run.defaultguard));
    addFigure("AIRSTRIKES", run.airStrikes);
    addFigure("DEATHS", run.deaths);
}

void StatisticsTable::drawGrid() {
    addChild(GraphicTools::getPanel({0, 0, WIDTH, HEIGHT}, DEFAULT_SHADOW_COLOR)).setName("box");
    auto& grid = add<display::Shape>();
    grid.setName("grid");
    for (int row = 0; row < ROWS; ++row) {
        const double top = row * ROW_HEIGHT;
        grid.fillRect({1, top + HEADER_HEIGHT - BAND_HEIGHT, WIDTH - 2, BAND_HEIGHT}, GraphicTools::DARK_GLASS);
        grid.fillRect({1, top + HEADER_HEIGHT, WIDTH - 2, 1}, GraphicTools::STEEL_LINE);
        if (row > 0)
            grid.fillRect({1, top, WIDTH - 2, 1}, GraphicTools::STEEL_LINE);
    }
    grid.fillRect({1, GRID_BOTTOM, WIDTH - 2, 1}, GraphicTools::STEEL_LINE);
    for (int column = 1; column < COLUMNS; ++column)
        grid.fillRect({column * CELL_WIDTH, 1, 1, GRID_BOTTOM - 1}, GraphicTools::STEEL_LINE);
}

display::Container& StatisticsTable::addCell(std::string_view key) {
    const int row = _cells / COLUMNS;
    const Rect header{_cells % COLUMNS * CELL_WIDTH, row * ROW_HEIGHT, CELL_WIDTH, HEADER_HEIGHT};
    ++_cells;

    auto& title = add<media::SmartTextField>(base::utf8::toUpper(data::Resources::getText(key)), "form-gameover-name");
    title.setName(fmt::format("head{}", _cells));
    display::TextFormat centred = title.format();
    centred.align = Align::Center;
    title.setFormat(centred);
    // Top-aligned; a translation too long for its column gets smaller letters.
    title.fitInto(header.inflated(-HEADER_PADDING, 0)).setWordWrap(false);

    // The value's top stands on the header cell's bottom, and the value is centred across the column.
    auto& value = add<Container>();
    value.setName(std::string(key));
    value.setPosition(header.center().x, header.bottom());
    return value;
}

void StatisticsTable::addFigure(std::string_view key, int value, std::string prefix, std::string suffix) {
    addCell(key)
        .add<LiveSmartTextField>(value, std::move(prefix), std::move(suffix), VALUE_STYLE)
        .alignTo(0, 0, VerticalAlign::Top, Align::Center);
}

void StatisticsTable::addClock(const std::vector<int>& parts) {
    Container& clock = addCell("PLAYTIME");
    double width = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto& part = clock.add<LiveSmartTextField>(parts[i], "", i + 1 < parts.size() ? ":" : "", VALUE_STYLE);
        // A long game has minutes of three digits, which need their room from the start.
        part.extend(static_cast<int>(fmt::formatted_size("{:02}", parts[i])));
        part.alignTo(width, 0);
        width += part.textWidth();
    }
    clock.setPivot(width / 2, 0);
}

void StatisticsTable::showAchievements(std::vector<int> codes) {
    _achievements = std::move(codes);
    bringInNextIcon();
}

void StatisticsTable::bringInNextIcon() {
    if (_icons.size() == _achievements.size())
        return;
    auto& icon = add<display::Image>(media::achievementTexture(_achievements[_icons.size()]));
    icon.setName(fmt::format("aIco{}", _icons.size()));
    icon.setSize(ICON_SIZE, ICON_SIZE);
    icon.setPosition(WIDTH - ICON_MARGIN - ICON_SIZE, ICON_TOP);
    icon.setAlpha(ICON_START_ALPHA);

    // More icons than the strip has room for overlap.
    const auto gaps = static_cast<double>(_icons.size());
    const double pitch = std::min(ICON_PITCH, (WIDTH - 2 * ICON_MARGIN - ICON_SIZE) / std::max(gaps, 1.0));
    double x = std::floor((WIDTH - ICON_SIZE - gaps * pitch) / 2);
    for (DisplayObject* earlier : _icons) {
        earlier->tween(ICON_SECONDS).x(x);
        x += pitch;
    }
    icon.tween(ICON_SECONDS).x(x).alpha(1).ease(display::Ease::OutCubic).onComplete([this] { bringInNextIcon(); });
    _icons.push_back(&icon);
    media::playInterfaceSound("rollover", ICON_VOLUME);
}

} // namespace dialogs
