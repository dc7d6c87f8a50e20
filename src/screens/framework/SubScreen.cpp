/*
 * Gives the screens reached from the level map their Back button, and reports the visit as soon as
 * one is constructed.
 */
#include "screens/framework/SubScreen.h"

#include "screens/map/ScreenLevels.h"
#include "services/Analytics.h"
#include "widgets/buttons/Buttons.h"

namespace screens {

SubScreen::SubScreen(ScreenLevels& map, std::string name, std::string_view logo, std::string_view view)
    : BasicScreen(std::move(name), logo), _map(map) {
    services::Analytics::getInstance().TrackView(view);
}

void SubScreen::addButtons(ButtonBar& bar) {
    bar.addLeft<widgets::ButtonBack>().onClick([this] { goBack(); });
}

void SubScreen::goBack() {
    // Backward takes this screen out to the right.
    slideOut(SlideDirection::Backward);
    _map.slideBack();
}

} // namespace screens
