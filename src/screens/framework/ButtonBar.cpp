/*
 * Moves the row of buttons between its hidden place at the bottom of the fill area and the strip
 * under the panel.
 */
#include "screens/framework/ButtonBar.h"

#include "data/ScreenGeometry.h"
#include "screens/framework/BasicScreen.h"

namespace screens {

ButtonBar::ButtonBar() : _left(BasicScreen::BORDERLEFTRIGHT), _right(data::fillWidth() - _left) {
    setY(data::fillHeight());
    setVisible(false);
    setTouchable(false);
}

void ButtonBar::rise() {
    setVisible(true);
    tween(BasicScreen::SLIDE_SECONDS).y(BasicScreen::getButtonAlignY(height())).onComplete([this] {
        setTouchable(true);
    });
}

void ButtonBar::sink() {
    // Clicks are refused from the start of the way down, not just at its end.
    setTouchable(false);
    tween(BasicScreen::SLIDE_SECONDS).y(data::fillHeight()).onComplete([this] { setVisible(false); });
}

} // namespace screens
