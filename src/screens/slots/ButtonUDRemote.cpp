/*
 * Draws a square with an arrow for the direction of the transfer, and swaps the arrow for a
 * spinner between `start()` and `stop()`. The button sends nothing itself: its owner reads
 * `mode()` and `slot()` and decides when the spinner runs.
 */
#include "screens/slots/ButtonUDRemote.h"

#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "screens/slots/SlotRow.h"
#include "widgets/decorations/Loading.h"

namespace screens {
namespace {

constexpr display::Rect SQUARE{0, 0, ButtonUDRemote::SIZE, ButtonUDRemote::SIZE};
constexpr double SPINNER_SCALE = 1.28;

} // namespace

ButtonUDRemote::ButtonUDRemote(Mode mode, int slot) : _mode(mode), _slot(slot) {
    const bool uploads = mode == Mode::Upload;
    setName((uploads ? "uplbtn" : "dlbtn") + std::to_string(slot));
    addChild(media::GraphicTools::getRectangle(SQUARE.width, SQUARE.height, SlotRow::SQUARE_COLOR));
    _arrow = &addChild(media::picture(uploads ? "upload_arrow" : "download_arrow"));
    _arrow->setName("arrow");
    // With the pivot in its middle, the arrow is centred by placing it at the square's centre.
    _arrow->centerPivot();
    _arrow->setPosition(SQUARE.center());
    setUseHandCursor(true);
}

void ButtonUDRemote::start() {
    // A second start keeps the spinner that is already there.
    if (_spinner)
        return;
    _arrow->setVisible(false);
    _spinner = add<widgets::Loading>();
    _spinner->setScale(SPINNER_SCALE);
    _spinner->setPosition(SQUARE.center());
}

void ButtonUDRemote::stop() {
    if (_spinner)
        _spinner->removeFromParent();
    _arrow->setVisible(true);
}

} // namespace screens
