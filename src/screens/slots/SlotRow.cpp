/*
 * Shows one save slot and swaps between two views: the frame with its side buttons, made by
 * `rebuild()`, and the question whether to clear the slot, made by `confirmClearing()`. Each view
 * removes all children before it adds its own, and both answers to the question lead back to
 * `rebuild()`. The row changes the slot only when clearing is confirmed; choosing it and cloud
 * presses are passed on as signals.
 */
#include "screens/slots/SlotRow.h"

#include "base/Math.h"
#include "data/Resources.h"
#include "display/Stage.h"
#include "media/pictures/GraphicTools.h"
#include "progress/GameState.h"
#include "screens/map/PanelStar.h"
#include "services/User.h"
#include "widgets/buttons/ButtonSimple.h"

namespace screens {
namespace {

using data::Resources;
using display::Rect;
using media::SmartTextField;
using progress::GameState;
using widgets::ButtonSimple;

constexpr Rect FRAME{0, 0, 200, 50};
constexpr display::Color FRAME_COLOR = display::Color::fromArgb(0x900E101A);
/// The frame's colours, more opaque, so that the question stands out from the slots around it.
constexpr display::Color CONFIRM_COLOR = display::Color::fromArgb(0xC00E101A);
// Centres a button in the frame's height, and in the clear button's square, whose side is that
// same height.
constexpr double BUTTON_INSET = (FRAME.height - ButtonSimple::SIZE) / 2;
constexpr double CONFIRM_BUTTON_MARGIN = 30;

constexpr double SHAKE_SECONDS = 40.0 / display::Stage::FRAME_RATE;
constexpr double SHAKE_SWINGS = 2;
constexpr double SHAKE_REACH = 15;

void addSummary(display::Container& frame, const progress::SlotData& slot) {
    if (slot.newgame) {
        frame.add<SmartTextField>(Resources::getText("NEWGAME"), "form-save").fitLineInto(FRAME);
        return;
    }
    frame.add<PanelStar>(slot.totalstars, false).setY((FRAME.height - PanelStar::HEIGHT) / 2);
    // Levels count from 1, so a number beyond the count of maps means that none is left. With 10
    // maps, 10 still shows as the next level and 11 as a completed game.
    const int next = slot.nextUncompleteLevel();
    const std::string progress = next > std::ssize(slot.maps) ? Resources::getText("GAMECOMPLETE")
                                                              : Resources::getText("LVL") + " " + std::to_string(next);
    frame.add<SmartTextField>(progress, "form-save")
        .fitLineInto(Rect::fromEdges(PanelStar::WIDTH, 0, FRAME.width, FRAME.height));
}

} // namespace

SlotRow::SlotRow(int slot, double panelWidth) : _slot(slot), _panelWidth(panelWidth) {
    rebuild();
}

void SlotRow::rebuild() {
    // The slot is read anew on every call, so a change made by clearing or by a download shows up
    // here.
    const progress::SlotData& slot = GameState::getInstance().getSlotInfo(_slot);
    removeChildren();

    _frame = addFrame("slotframe", FRAME_COLOR);
    addSummary(*_frame, slot);
    _frame->setUseHandCursor(true);
    _frame->onClick([this] { chosen.emit(); });

    if (!slot.newgame)
        addClearButton();
    // A cloud copy never lands on a game in progress.
    if (services::User::getInstance().syncEnabled())
        addCloudButton(slot.newgame ? ButtonUDRemote::Mode::Download : ButtonUDRemote::Mode::Upload);
}

void SlotRow::shake() {
    if (!_frame)
        return;
    // The offset is always taken from the frame's resting place, not from where it is now, so a
    // shake that interrupts another does not make the frame drift. The angle runs from 0 to two
    // full turns: a quarter turn puts the frame 15 units to the right, three quarters put it 15 to
    // the left.
    const auto swing = [this](double angle) { _frame->setX(frameX() + SHAKE_REACH * std::sin(angle)); };
    _frame->removeTweens();
    // The linear ease keeps both swings equally fast. The last step sets the exact resting place,
    // since the computed sine of two full turns need not be exactly 0.
    _frame->tween(SHAKE_SECONDS)
        .value(0, SHAKE_SWINGS * base::TWO_PI, swing)
        .ease(display::Ease::Linear)
        .onComplete([this] { _frame->setX(frameX()); });
}

display::Container& SlotRow::addFrame(const std::string& name, display::Color fill) {
    auto& frame = add<Container>();
    frame.setName(numbered(name));
    frame.setX(frameX());
    frame.addChild(media::GraphicTools::getPanel(FRAME, fill));
    return frame;
}

void SlotRow::addCloudButton(ButtonUDRemote::Mode mode) {
    auto& button = add<ButtonUDRemote>(mode, _slot);
    // The button's right edge touches the panel's left edge, outside the panel.
    button.setX(-ButtonUDRemote::SIZE);
    button.onClick([this, &button] { cloudPressed.emit(button); });
}

void SlotRow::addClearButton() {
    auto& square = add<Container>();
    square.setName(numbered("slotclearbtnBg"));
    square.setX(_panelWidth);
    square.addChild(media::GraphicTools::getRectangle(FRAME.height, FRAME.height, SQUARE_COLOR));

    auto& button = square.add<widgets::ButtonClose>(numbered("slotclearbtn"));
    button.setPosition(BUTTON_INSET, BUTTON_INSET);
    button.onClick([this] { confirmClearing(); });
}

void SlotRow::confirmClearing() {
    // The cloud and clear buttons go too, so while the question stands this row offers nothing but
    // its two answers.
    removeChildren();
    // This layer is not kept in `_frame`, so `shake()` does not move it.
    auto& layer = addFrame("confirmlayer", CONFIRM_COLOR);

    auto& confirm = layer.add<widgets::ButtonCheckV>("confirmbtn");
    confirm.setPosition(CONFIRM_BUTTON_MARGIN, BUTTON_INSET);
    confirm.onClick([this] {
        // The slot is cleared first, because `rebuild()` draws what it finds in the slot.
        GameState::getInstance().SlotClear(_slot);
        rebuild();
    });

    auto& cancel = layer.add<widgets::ButtonClose>("closeclear");
    // Mirrors the confirm button, with the same margin to the frame's right edge.
    cancel.setPosition(FRAME.width - CONFIRM_BUTTON_MARGIN - ButtonSimple::SIZE, BUTTON_INSET);
    cancel.onClick([this] { rebuild(); });
}

// In a panel 248 wide the frame starts at (248 - 200) / 2 = 24.
double SlotRow::frameX() const {
    return (_panelWidth - FRAME.width) / 2;
}

} // namespace screens
