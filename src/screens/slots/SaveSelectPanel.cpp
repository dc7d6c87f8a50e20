/*
 * Puts the panel together from its background, header, close button and one `SlotRow` for each
 * slot, and connects the rows with the cloud transfers. A row's press goes to `_cloud`, and the
 * result comes back as a slot number that picks the row to rebuild or shake. Choosing a slot and
 * closing both end in `close()`.
 */
#include "screens/slots/SaveSelectPanel.h"

#include "data/Resources.h"
#include "media/Library.h"
#include "media/audio/SoundManager.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "progress/GameState.h"
#include "progress/Save.h"
#include "screens/slots/SlotRow.h"
#include "widgets/buttons/ButtonSimple.h"

namespace screens {
namespace {

constexpr display::Color BACKGROUND_COLOR = display::Color::fromArgb(0x56000000);
constexpr double CLOSE_SCALE = 1.1;
constexpr double HEADER_HEIGHT = widgets::ButtonSimple::SIZE * CLOSE_SCALE;
constexpr double FIRST_ROW_Y = 50;
constexpr double ROW_PITCH = 60;

} // namespace

SaveSelectPanel::SaveSelectPanel() : _cloud(std::in_place) {
    setName(NAME);
    addChild(media::GraphicTools::getRectangle(WIDTH, HEIGHT, BACKGROUND_COLOR)).setName("savebgshade");
    addChild(media::pictureIn("savebg", {0, 0, WIDTH, HEIGHT})).setName("savebg");
    // The header leaves the close button's width free on both sides, which keeps it centred in the
    // panel.
    add<media::SmartTextField>(data::Resources::getText("LOCALSAVE"), "form-save")
        .fitLineInto({HEADER_HEIGHT, 0, WIDTH - 2 * HEADER_HEIGHT, HEADER_HEIGHT})
        .setName("header");

    auto& closeButton = add<widgets::ButtonClose>("Close");
    closeButton.setScale(CLOSE_SCALE);
    // The glyph's field, not its margin, ends at the panel's right edge.
    closeButton.setX(WIDTH - widgets::ButtonSimple::SIZE * CLOSE_SCALE);
    closeButton.onClick([this] { close(); });

    // Rows are added in the order of their slots, so that a slot's number is also its index in
    // `_rows`. The handlers below rely on that.
    for (int slot = 0; slot < progress::Save::SLOT_COUNT; ++slot)
        addRow(slot);
    listen(_cloud->downloaded, [this](int slot) { _rows.at(static_cast<std::size_t>(slot))->rebuild(); });
    listen(_cloud->failed, [this](int slot) { _rows.at(static_cast<std::size_t>(slot))->shake(); });
}

void SaveSelectPanel::addRow(int slot) {
    auto& row = add<SlotRow>(slot, WIDTH);
    // Slot 2, for example, stands at 50 + 2 * 60 = 170.
    row.setY(FIRST_ROW_Y + slot * ROW_PITCH);
    // The permission dialog becomes a sibling of the panel, not its child, so the panel must have
    // a parent when the button is pressed.
    listen(row.cloudPressed, [this](ButtonUDRemote& button) { _cloud->request(button, *parent()); });
    listen(row.chosen, [this, slot] {
        // The slot is taken into use before `close()`, so that whoever hears `closed` already
        // finds the choice in `GameState`.
        progress::GameState::getInstance().useSlot(slot);
        media::playInterfaceSound("click");
        close();
    });
    _rows.push_back(&row);
}

void SaveSelectPanel::close() {
    // Leaving the stage also resets `_cloud`, which drops the answers of transfers still under
    // way.
    removeFromParent();
    closed.emit();
}

} // namespace screens
