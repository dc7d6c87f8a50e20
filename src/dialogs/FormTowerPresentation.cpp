#include "dialogs/FormTowerPresentation.h"

#include "data/Resources.h"
#include "dialogs/cards/TowerInfo.h"
#include "media/audio/SoundManager.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "services/Analytics.h"
#include "widgets/buttons/Buttons.h"
#include "widgets/buttons/Highlight.h"

#include <fmt/core.h>

namespace dialogs {
namespace {

using data::Resources;
using display::Ease;
using display::Point;
using display::Rect;
using media::SmartTextField;

constexpr double MARGIN = 20;
constexpr double HEADER_HEIGHT = 40;
constexpr double FOOTER_HEIGHT = 66;
constexpr double PORTRAIT_ASPECT = 6.0 / 5;
constexpr double CAPTION_HEIGHT = 26;
constexpr display::Color CAPTION_SHADE{0x0E101A, 0.72};

// These keep the dialog on a screen of the design size, however many units it presents.
constexpr double MAX_CELL_WIDTH = 300;
constexpr std::size_t MAX_PER_ROW = 6;
constexpr double MAX_COLUMN_CELL_HEIGHT = 154;
constexpr double MAX_COLUMN_GAP = 12;
constexpr double MAX_COLUMN_GAP_SHARE = 0.2;

constexpr double OPEN_SECONDS = 0.4;
constexpr double SWAP_SECONDS = 0.5;

/// The opening layout: the portraits side by side, measured from the frame's corner.
class Row {
public:
    explicit Row(std::size_t count)
        : _columns(std::clamp<std::size_t>(count, 1, MAX_PER_ROW)), _rows((count + _columns - 1) / _columns) {
        const double share = (FormModal::DEFAULT_SIZE.x - MARGIN) / static_cast<double>(_columns);
        _cell.x = std::min(std::floor(share - MARGIN), MAX_CELL_WIDTH);
        _cell.y = std::floor(_cell.x / PORTRAIT_ASPECT);
    }

    [[nodiscard]] Point frameSize() const {
        return {FormModal::DEFAULT_SIZE.x, HEADER_HEIGHT + span(_rows, _cell.y) + FOOTER_HEIGHT};
    }

    [[nodiscard]] Rect cell(std::size_t index) const {
        const double left = (frameSize().x - span(_columns, _cell.x)) / 2;
        return {left + span(index % _columns, _cell.x) + MARGIN,
                HEADER_HEIGHT + span(index / _columns, _cell.y) + MARGIN, _cell.x, _cell.y};
    }

private:
    static double span(std::size_t cells, double length) {
        return static_cast<double>(cells) * (length + MARGIN) - MARGIN;
    }

    std::size_t _columns;
    std::size_t _rows;
    Point _cell;
};

/// The layout from the first tap on: the portraits one above the other beside the card, measured likewise. A single
/// portrait offers no choice, so it gets no room of its own and ends up behind the card.
class Column {
public:
    explicit Column(std::size_t count) : _hidden(count == 1) {
        const auto cells = static_cast<double>(count);
        _gap = std::min(MAX_COLUMN_GAP, TowerInfo::DEFAULT_HEIGHT / cells * MAX_COLUMN_GAP_SHARE);
        _cell.y = std::min(std::floor((TowerInfo::DEFAULT_HEIGHT + _gap) / cells - _gap), MAX_COLUMN_CELL_HEIGHT);
        _cell.x = std::floor(_cell.y * PORTRAIT_ASPECT);
    }

    [[nodiscard]] bool hidden() const { return _hidden; }
    [[nodiscard]] Point frameSize() const { return {card().right() + MARGIN, card().bottom() + FOOTER_HEIGHT}; }

    [[nodiscard]] Rect card() const {
        return {_hidden ? MARGIN : _cell.x + 2 * MARGIN, HEADER_HEIGHT, TowerInfo::DEFAULT_WIDTH,
                TowerInfo::DEFAULT_HEIGHT};
    }

    [[nodiscard]] Rect cell(std::size_t index) const {
        return {MARGIN, HEADER_HEIGHT + static_cast<double>(index) * (_cell.y + _gap), _cell.x, _cell.y};
    }

private:
    bool _hidden;
    double _gap;
    Point _cell;
};

Point okPosition(const Rect& frame, const display::DisplayObject& ok) {
    return {frame.right() - MARGIN - ok.width(), frame.bottom() - (FOOTER_HEIGHT + ok.height()) / 2};
}

} // namespace

FormTowerPresentation::FormTowerPresentation(std::vector<int> towers)
    : FormModal({.size = Row(towers.size()).frameSize()}), _towers(std::move(towers)) {
    setName("towerPresentation");
    _header = &addHeader("NEWTOWERSHEADER");
    for (std::size_t index = 0; index < _towers.size(); ++index)
        addPortrait(index);

    _ok = &add<widgets::ButtonOK>();
    _ok->setPosition(okPosition(frame(), *_ok));
    _ok->onClick([this] { removeFromParent(); });

    auto& hint = add<SmartTextField>(Resources::getText("NEWTOWERSHINT"), "description");
    hint.fitLineInto(Rect::fromEdges(frame().x + MARGIN, _ok->y(), _ok->x() - MARGIN, _ok->bounds().bottom()));
    hint.setTextColor(media::GraphicTools::COLOR_MUTED);
    _hint = &hint;
}

void FormTowerPresentation::addPortrait(std::size_t index) {
    const int item = _towers[index];
    const Rect cell = Row(_towers.size()).cell(index);
    Container& portrait = addChild(makePortrait(item, cell.translated(frame().topLeft())));
    portrait.setName(fmt::format("Info{}", item));

    const Rect strip{1, cell.height - CAPTION_HEIGHT - 1, cell.width - 2, CAPTION_HEIGHT};
    const std::string& unitCode = Resources::getInstance().tables().getLocationInfo(item).unit->code;
    portrait.add<display::Shape>(strip, CAPTION_SHADE);
    portrait.add<SmartTextField>(Resources::getText(unitCode + "NAME"), "caption").fitLineInto(strip.inflated(-4, 0));

    widgets::addHighlight(portrait, {0, 0, cell.width, cell.height});
    portrait.onClick([this, index] { choose(index); });
    _portraits.push_back(&portrait);
}

void FormTowerPresentation::choose(std::size_t index) {
    if (_card && !_highlight)
        return;
    if (_card)
        swapCard(index);
    else
        openFirstCard(index);
    _current = index;
    media::playInterfaceSound("scroll");
}

void FormTowerPresentation::openFirstCard(std::size_t index) {
    const Column column(_towers.size());
    const Rect target = centred(column.frameSize());
    reshapeFrame(target);

    for (std::size_t i = 0; i < _portraits.size(); ++i) {
        const Rect cell = column.cell(i).translated(target.topLeft());
        DisplayObject& portrait = *_portraits[i];
        portrait.setTouchable(!column.hidden());
        portrait.tween(OPEN_SECONDS).alpha(column.hidden() ? 0 : 1).ease(Ease::OutCubic);
        portrait.tween(OPEN_SECONDS)
            .position(cell.x, cell.y)
            .width(cell.width)
            .height(cell.height)
            .ease(Ease::OutCubic);
    }

    auto& card = add<TowerInfo>(_towers[index]);
    _card = &card;
    _cardPlace = column.card().topLeft() + target.topLeft();
    card.setPosition(_cardPlace.x, -TowerInfo::DEFAULT_HEIGHT);
    card.tween(OPEN_SECONDS).y(_cardPlace.y).ease(Ease::OutCubic).onComplete([this] {
        const Rect cell = _portraits[_current]->bounds();
        _highlight = &add<display::Shape>().strokeRect({0, 0, cell.width, cell.height}, 1, display::WHITE);
        _highlight->setPosition(cell.topLeft());
        _highlight->setTouchable(false);
        _highlight->setVisible(_portraits.size() > 1);
        addFlare();
    });
    services::Analytics::getInstance().TrackEvent("TowerInfo", "Game", card.skill());
}

void FormTowerPresentation::reshapeFrame(const Rect& target) {
    removeFlare();
    _hint->removeFromParent();
    const Point ok = okPosition(target, *_ok);
    _ok->tween(OPEN_SECONDS).position(ok.x, ok.y);
    _header->tween(OPEN_SECONDS).y(_header->y() + target.y - frame().y);
    modalframe().tween(OPEN_SECONDS).position(target.x, target.y).width(target.width).height(target.height);
}

void FormTowerPresentation::swapCard(std::size_t index) {
    constexpr double ABOVE = -TowerInfo::DEFAULT_HEIGHT;
    constexpr double BELOW = data::APPLICATIONHEIGHT;
    const bool upwards = index > _current;
    _highlight->tween(SWAP_SECONDS).y(_portraits[index]->y()).ease(Ease::OutCubic);

    DisplayObject& old = *_card;
    old.setName("tfold");
    old.tween(SWAP_SECONDS).y(upwards ? ABOVE : BELOW).alpha(0).ease(Ease::OutCubic).onComplete([&old] {
        old.removeFromParent();
    });

    _card = &add<TowerInfo>(_towers[index]);
    _card->setPosition(_cardPlace.x, upwards ? BELOW : ABOVE);
    _card->setAlpha(0);
    _card->tween(SWAP_SECONDS).y(_cardPlace.y).alpha(1).ease(Ease::OutCubic);
    // OK must work while a card slides over it.
    bringToFront(*_ok);
}

} // namespace dialogs
