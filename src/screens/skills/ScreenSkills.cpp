/*
 * Lets the player spend stars on skills held in `_shop`, shown as columns of icons in three blocks
 * with a counter above the two short ones. A tap on an icon changes the shop, and `update` then
 * redraws the columns, while the counter catches up by itself from frame to frame. The Done button
 * passes the shop's tree and free stars to `GameState`; going back without it makes no such call
 * here. The reset button joins once the screen has arrived.
 */
#include "screens/skills/ScreenSkills.h"

#include "data/AppConfig.h"
#include "data/Resources.h"
#include "media/Library.h"
#include "progress/GameState.h"
#include "services/Analytics.h"
#include "widgets/buttons/Buttons.h"

namespace screens {
namespace {

using display::Pointer;
using display::PointerEvent;
using display::Rect;
using progress::GameState;

constexpr int UNIT_ROWS = 5;
constexpr int SUPPORT_ROWS = 3;
constexpr double COUNTER_MARGIN = 22;
constexpr double STAR_SIZE = 32;
constexpr double STAR_GAP = 10;
constexpr int FRAMES_PER_COUNT = 3;
constexpr double RESET_START_SCALE = 0.1;

/// Every horizontal gap is a multiple of this, so that the six columns fill the panel's width exactly.
double gapUnit() {
    // Each block takes 1 unit plus 4 for each column, and the screen has 4 outer gaps of 2 units:
    // 3 + 6 * 4 + 8 = 35. A change to the spacing in `addBlock` or the constructor has to be
    // carried over to this sum.
    constexpr int GAP_UNITS = 35;
    return (BasicScreen::visibleWidth() - 2 * data::NET_COUNT * SkillColumn::CELL_SIZE) / GAP_UNITS;
}

double blockHeight(int rows) {
    return SkillColumn::heightOf(rows) + 2 * SkillColumn::BLOCK_PADDING;
}

} // namespace

ScreenSkills::ScreenSkills(ScreenLevels& map)
    : SubScreen(map, "skills", "screen_logo_skills", "Global Skills"),
      _shop(data::Resources::getInstance().tables(), GameState::getInstance().getTree(),
            GameState::getInstance().getStars()),
      _shownStars(_shop.freeStars()) {
    const double gap = 2 * gapUnit();
    // Centres the tallest block vertically; the shorter ones stand on the same bottom line.
    const double margin = (visibleHeight() - blockHeight(UNIT_ROWS)) / 2;
    const double bottom = visibleHeight() - margin;

    const Rect units = addBlock(data::NET_SMALL_ARMS, data::NET_RECON, UNIT_ROWS, {gap, bottom});
    const Rect strikes =
        addBlock(data::NET_AIR_STRIKE, data::NET_ARTILLERY, SUPPORT_ROWS, {units.right() + gap, bottom});
    const Rect general = addBlock(data::NET_GENERAL, data::NET_GENERAL, SUPPORT_ROWS, {strikes.right() + gap, bottom});
    // Fills the room over the two short blocks, level with the top of the tall one and one margin
    // above the others.
    _counterBlock = Rect::fromEdges(strikes.x, units.y, general.right(), strikes.y - margin);
    addCounter();

    update();
    onClick([this] { hideHint(); });
}

void ScreenSkills::addButtons(ButtonBar& bar) {
    SubScreen::addButtons(bar);
    bar.addRight<widgets::ButtonDone>().onClick([this] {
        // Must come before `goBack`, which does not hand over the choices itself.
        GameState::getInstance().applySkills(_shop.tree(), _shop.freeStars());
        goBack();
    });
}

void ScreenSkills::onArrived() {
    auto& reset = add<widgets::ButtonReset>();
    // Lets the button grow from its middle, which is why the position below is that of its centre.
    reset.centerPivot();
    reset.setPosition(_counterBlock.right() - COUNTER_MARGIN - reset.width() / 2, _counterBlock.center().y);
    reset.setScale(RESET_START_SCALE);
    reset.tween(SLIDE_SECONDS).scale(1);
    reset.onClick([this] {
        // All the stars won go back to the shop as the amount to spend.
        _shop.reset(GameState::getInstance().gettotalStars());
        update();
    });
}

void ScreenSkills::goBack() {
    services::Analytics::getInstance().TrackGlobalSkillsBrowse();
    SubScreen::goBack();
}

// `corner` is the bottom left one, so blocks of different heights line up at the foot. Returns the
// block's rectangle, from which the next one is placed.
Rect ScreenSkills::addBlock(int firstNet, int lastNet, int rows, display::Point corner) {
    const double unit = gapUnit();
    const double columnWidth = 2 * SkillColumn::CELL_SIZE + 3 * unit;
    const double width = unit + (lastNet - firstNet + 1) * (columnWidth + unit);
    const Rect block{corner.x, corner.y - blockHeight(rows), width, blockHeight(rows)};
    addChild(media::GraphicTools::getPanel(block)).setName("block" + std::to_string(firstNet));

    for (int net = firstNet; net <= lastNet; ++net) {
        auto& column = add<SkillColumn>(net, columnWidth);
        column.setPosition(block.x + unit + (net - firstNet) * (columnWidth + unit),
                           corner.y - SkillColumn::BLOCK_PADDING);
        for (const SkillColumn::Cell& cell : column.cells())
            listenTo(cell);
        _columns.push_back(&column);
    }
    return block;
}

void ScreenSkills::listenTo(const SkillColumn::Cell& cell) {
    cell.icon.on(Pointer::Click, [this, cell](PointerEvent& event) {
        // Otherwise the click would go on to the screen's own handler, which hides the hint that
        // `tap` may just have shown.
        event.stopPropagation();
        tap(cell);
    });
    // Without a pointer that hovers, the hint comes from the first tap instead; see `tap`.
    if (data::AppConfig::getInstance().mobile)
        return;
    cell.icon.on(Pointer::RollOver, [this, cell](PointerEvent&) { showHint(cell); });
    cell.icon.on(Pointer::RollOut, [this](PointerEvent&) { hideHint(); });
}

void ScreenSkills::addCounter() {
    addChild(media::GraphicTools::getPanel(_counterBlock)).setName("counterblock");
    const Rect star{_counterBlock.x + COUNTER_MARGIN, _counterBlock.center().y - STAR_SIZE / 2, STAR_SIZE, STAR_SIZE};
    addChild(media::pictureIn("star", star)).setName("counterstar");

    _counter = &add<media::SmartTextField>(std::to_string(_shownStars), "digit")
                    .alignTo(star.right() + STAR_GAP, star.center().y, display::VerticalAlign::Center);
    _counter->setName("freestars");
    everyFrame([this](double) { followFreeStars(); });
}

void ScreenSkills::followFreeStars() {
    // Runs through 1, 2, 0, so the number moves by one on every third frame. Going from 5 to 2
    // takes three steps, at most nine frames.
    _frames = (_frames + 1) % FRAMES_PER_COUNT;
    if (_frames != 0 || _shownStars == _shop.freeStars())
        return;
    _shownStars += _shownStars < _shop.freeStars() ? 1 : -1;
    _counter->setText(std::to_string(_shownStars));
}

// A bought skill is given back at once. One not bought is added only if its hint is already open:
// on touch the first tap shows the hint and the second buys, while a mouse has opened it by
// hovering. After a purchase `update` closes the hint, so a third tap gives the skill back and a
// fourth shows the hint again.
void ScreenSkills::tap(const SkillColumn::Cell& cell) {
    const data::SkillInfo& skill = cell.skill;
    if (_shop.isBought(skill)) {
        _shop.tryRemoveSkill(skill.net, skill.row);
    } else if (showsHintOf(cell)) {
        _shop.tryAddSkill(skill);
    } else {
        showHint(cell);
        return;
    }
    update();
}

bool ScreenSkills::showsHintOf(const SkillColumn::Cell& cell) const {
    // Compares addresses, so it asks for the same skill object and not for equal contents.
    return _hint && &_hint->skill() == &cell.skill;
}

void ScreenSkills::showHint(const SkillColumn::Cell& cell) {
    // Keeps it to one hint at a time.
    hideHint();
    _hint = add<SkillHint>(cell.skill, cell.icon.boundsIn(*this));
}

void ScreenSkills::hideHint() {
    if (_hint)
        _hint->removeFromParent();
}

void ScreenSkills::update() {
    hideHint();
    // Redraws the other columns too, because they draw on the same free stars.
    for (SkillColumn* column : _columns)
        column->update(_shop);
}

} // namespace screens
