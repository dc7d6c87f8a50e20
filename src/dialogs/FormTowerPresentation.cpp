/*
 * Presents a list of items as a row of pictures with an OK button. The first tap turns the row
 * into a column beside an info card that drops in from above, and the frame, header and button
 * move to fit. Later taps slide one card out and the next one in. Taps are ignored while the first
 * card opens, because the highlight and the flare are placed from where that move ends. The list
 * must hold at least one item, as the layout is measured from the first picture.
 */
#include "dialogs/FormTowerPresentation.h"

#include "data/Resources.h"
#include "data/ScreenGeometry.h"
#include "dialogs/cards/TowerInfo.h"
#include "media/Library.h"
#include "media/audio/SoundManager.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "services/Analytics.h"
#include "widgets/buttons/Buttons.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace dialogs {
namespace {

using display::Ease;
using display::Point;
using display::Rect;

// The row of pictures, measured from the frame's corner.
constexpr double GAP = 20;
constexpr double ROW_TOP = 35;
constexpr double HEADER_TOP = 3;
constexpr double PICTURE_ASPECT = 6.0 / 5;
constexpr double BORDER = 1;

// The column beside the card, from the first tap on.
constexpr double OPEN_SECONDS = 0.4;
constexpr double SWAP_SECONDS = 0.5;
constexpr double LIFT = 20;
constexpr double COLUMN_GAP = 12;
constexpr double SIDE_GAP = 20;
constexpr double CARD_RIGHT_MARGIN = 40;
constexpr double OK_BELOW_CARD = 32;
constexpr double HEADER_ABOVE_TOP = 17;
constexpr double FRAME_FOOT_BUTTONS = 3;
constexpr double OK_HEIGHT = 32;

/// The inner size of each picture of the row. With few items a picture would be taller than the screen leaves room
/// for below the frame's top; it then takes the largest size that fits.
Point cellSize(std::size_t count, double frameTop) {
    const auto n = static_cast<double>(count);
    // Three items give (580 - 4 * 20) / 3, cut to 166, and a height of 166 / 1.2, cut to 138.
    Point cell{std::trunc((FormModal::DEFAULT_SIZE.x - (n + 1) * GAP) / n), 0};
    cell.y = std::trunc(cell.x / PICTURE_ASPECT);
    // What is left for the picture after the borders, the button and the gaps around it. With a
    // fill height of 600 and the frame at 125 that is 366, so a single picture shrinks from 540 by
    // 450 to 439 by 366.
    const double room = std::trunc(data::fillHeight() - frameTop - ROW_TOP - 2 * BORDER - GAP - OK_HEIGHT - GAP);
    if (cell.y > room) {
        cell.y = room;
        cell.x = std::trunc(cell.y * PICTURE_ASPECT);
    }
    return cell;
}

} // namespace

FormTowerPresentation::FormTowerPresentation(std::vector<int> towers) : FormModal({}), _towers(std::move(towers)) {
    setName("towerPresentation");
    const Rect box = frame();
    const std::size_t count = _towers.size();
    const Point cell = cellSize(count, box.y);
    // A row that had to shrink keeps its place from the left and leaves its room at the right.
    for (std::size_t i = 0; i < count; ++i) {
        const double x = box.x + static_cast<double>(i + 1) * GAP + static_cast<double>(i) * cell.x;
        addPicture(i, {x, box.y + ROW_TOP, cell.x + 2 * BORDER, cell.y + 2 * BORDER});
    }

    auto& ok = add<widgets::ButtonOK>();
    _ok = &ok;
    // The pictures share one size and one top, so the first stands for the whole row.
    ok.setPosition(box.x + box.width - GAP - ok.width() + 1, _pictures.front()->bounds().bottom() + GAP);
    ok.onClick([this] { removeFromParent(); });
    // Done before the dialog enters the stage, so that the first flare is made for this height.
    modalframe().setHeight(ok.bounds().bottom() + GAP - box.y);

    // Built here instead of with addHeader, as it sits higher and has to be kept for the move in
    // openFirstCard.
    auto& header = add<media::SmartTextField>(data::Resources::getText("NEWTOWERSHEADER"), "form-title");
    header.setName("header");
    header.alignTo(box.center().x, box.y + HEADER_TOP, display::VerticalAlign::Top, display::Align::Center);
    _header = &header;
}

void FormTowerPresentation::addPicture(std::size_t index, const Rect& cell) {
    const int item = _towers[index];
    auto& picture = add<Container>();
    picture.setName(fmt::format("Info{}", item));
    picture.setPosition(cell.topLeft());
    picture.setUseHandCursor(true);
    const Rect inner{BORDER, BORDER, cell.width - 2 * BORDER, cell.height - 2 * BORDER};
    // Without a bitmap the cell shows only its outline, and the hit area below still makes it
    // tappable.
    if (auto image = media::Library::getInstance().getBitmap(fmt::format("LI{}", item))) {
        image->setName("picture");
        image->setPosition(inner.topLeft());
        image->setSize(inner.width, inner.height);
        picture.addChild(std::move(image));
    }
    // A line one unit wide drawn at 0.5 covers exactly the unit from 0 to 1, so it does not
    // overlap the image, which starts at 1.
    picture.add<display::Shape>().strokeRect({0.5, 0.5, cell.width - 1, cell.height - 1}, BORDER,
                                             media::GraphicTools::STEEL_LINE);
    picture.setHitArea(Rect{0, 0, cell.width, cell.height});
    // The index serves both _towers and _pictures, so the two must keep the same order.
    picture.onClick([this, index] {
        if (_opening)
            return;
        if (_card)
            swapCard(index);
        else
            openFirstCard(index);
    });
    _pictures.push_back(&picture);
}

void FormTowerPresentation::openFirstCard(std::size_t index) {
    // The old flare fits the old frame; settleFirstCard makes a new one when the frame has its
    // final size.
    removeFlare();
    _opening = true;
    _current = index;

    const auto count = static_cast<double>(_towers.size());
    const Rect box = frame();
    // The frame's bottom counts when it lies below the screen. At a height of 600, top is (600 -
    // 350) / 2 - 20 = 105 and the card rests at 125.
    const double dialogHeight = std::max<double>(data::fillHeight(), box.bottom());
    const double top = std::trunc((dialogHeight - DEFAULT_SIZE.y) / 2 - LIFT);

    auto& card = add<TowerInfo>(_towers[index]);
    _card = &card;
    const double cardX = box.x + DEFAULT_SIZE.x - CARD_RIGHT_MARGIN - card.width();
    _cardRestY = top + LIFT;
    card.setPosition(cardX, -card.height());
    // The moves started here share one duration, because settleFirstCard reads the picture's and
    // the frame's final places when the card's own move completes.
    card.tween(OPEN_SECONDS).y(_cardRestY).ease(Ease::OutCubic).onComplete([this] { settleFirstCard(); });

    // The column is as tall as the card, unless that would push a single picture off the screen's left edge.
    const Rect cell = _pictures.front()->bounds();
    // Three pictures, for example, share the card's height less two gaps of 12.
    const double cellH = std::trunc((TowerInfo::DEFAULT_HEIGHT - COLUMN_GAP * (count - 1)) / count);
    // Keeps one side gap between column and card and another left of the column, so the frame's
    // left edge cannot fall below 0.
    const double widest = cardX - 2 * SIDE_GAP;
    const double shrink = std::min(cellH / cell.height, widest / cell.width);
    // The small addend guards the rounding: a product meant to be 100 may come out a hair below
    // it, and floor would then lose a whole unit. The limit by cellH keeps the column within the
    // card's height.
    const double shownHeight = std::min(cellH, std::floor(cell.height * shrink + 1e-9));
    const double columnX = cardX - cell.width * shrink - SIDE_GAP;
    for (std::size_t i = 0; i < _pictures.size(); ++i) {
        DisplayObject& picture = *_pictures[i];
        picture.tween(OPEN_SECONDS)
            .scale(shrink)
            .position(columnX, top + LIFT + static_cast<double>(i) * (shownHeight + COLUMN_GAP))
            .ease(Ease::OutCubic);
    }

    // A white outline, its inside one unit smaller than a picture of the column.
    auto& highlight = add<display::Shape>();
    const Point inside{std::trunc(shownHeight * PICTURE_ASPECT - 1), shownHeight - 1};
    highlight.strokeRect({0.5, 0.5, inside.x + 1, inside.y + 1}, BORDER, display::WHITE);
    highlight.setName("highlight");
    // It lies over a picture, and taps have to reach that picture.
    highlight.setTouchable(false);
    // Stays invisible until settleFirstCard puts it on the chosen picture, which is still moving
    // now.
    highlight.setAlpha(0);
    _highlight = &highlight;

    const double frameY = top - LIFT;
    const double frameX = columnX - SIDE_GAP;
    const double contentBottom = top + LIFT + OK_BELOW_CARD + card.height();
    // Stretches the default height in proportion. With contentBottom at 500 and a button 32 high,
    // it becomes 350 * (500 + 96) / 500 = 417.2.
    const double height = DEFAULT_SIZE.y * (contentBottom + FRAME_FOOT_BUTTONS * _ok->height()) / contentBottom;
    _ok->tween(OPEN_SECONDS)
        .position(cardX + card.width() - _ok->width(), top + OK_BELOW_CARD + card.height())
        .ease(Ease::OutExpo);
    const double width = cardX + card.width() + SIDE_GAP - frameX;
    modalframe().tween(OPEN_SECONDS).position(frameX, frameY).width(width).height(height).ease(Ease::OutExpo);
    // The header stands by the middle of its top edge.
    _header->tween(OPEN_SECONDS).position(frameX + width / 2, top - HEADER_ABOVE_TOP).ease(Ease::OutExpo);

    media::playInterfaceSound("scroll");
    // Only the first card is reported; swapCard sends no event.
    services::Analytics::getInstance().TrackEvent("TowerInfo", "Game", card.skill());
}

void FormTowerPresentation::settleFirstCard() {
    _opening = false;
    if (_highlight) {
        const Rect picture = _pictures[_current]->bounds();
        _highlight->setPosition(picture.x + 1, picture.y - 1);
        _highlight->setAlpha(1);
    }
    addFlare();
}

void FormTowerPresentation::swapCard(std::size_t index) {
    // The design's height, whatever the screen's.
    const double below = data::APPLICATIONHEIGHT;
    // Cards travel the way the column reads: a picture further down brings its card in from below
    // while the old one leaves at the top. Tapping the current picture again counts as downwards
    // and brings in a fresh card from above.
    const bool upwards = index > _current;
    _current = index;
    if (_highlight)
        _highlight->tween(SWAP_SECONDS).y(_pictures[index]->y()).ease(Ease::OutCubic);

    DisplayObject& old = *_card;
    old.setName("tfold");
    const double above = -old.height();
    // The handler holds the old card itself, because _card already points to the new one when the
    // move ends.
    old.tween(SWAP_SECONDS).y(upwards ? above : below).alpha(0).ease(Ease::OutCubic).onComplete([&old] {
        old.removeFromParent();
    });

    _card = &add<TowerInfo>(_towers[index]);
    // Only y and alpha change in a swap, so the old card's x is still the resting one, even if it
    // was itself sliding in.
    _card->setPosition(old.x(), upwards ? below : above);
    _card->setAlpha(0);
    _card->tween(SWAP_SECONDS).y(_cardRestY).alpha(1).ease(Ease::OutCubic);
    // OK must work while a card slides over it.
    bringToFront(*_ok);
    media::playInterfaceSound("scroll");
}

} // namespace dialogs
