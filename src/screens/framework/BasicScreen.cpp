/*
 * Gives the menu screens their frame and their way of changing places. `slideTo` puts the next
 * screen into the same parent just out of sight and moves both at once. When the incoming one
 * comes to rest, `arrive` gives it its buttons; when the outgoing one is out of sight, `onSlidOut`
 * removes it unless overridden.
 */
#include "screens/framework/BasicScreen.h"

#include "data/ScreenGeometry.h"
#include "media/Library.h"
#include "media/audio/SoundManager.h"
#include "media/pictures/GraphicTools.h"

#include <cmath>

namespace screens {
namespace {

constexpr display::Color PANEL_COLOR{0x0B1018, 0.55};
/// From the panel's top edge up to the logo's centre.
constexpr double LOGO_RISE = 32;

} // namespace

BasicScreen::BasicScreen(std::string name, std::string_view logo) {
    using display::Pointer;
    setName(std::move(name));
    setPosition(BORDERLEFTRIGHT, BORDERUPPER);
    addChild(media::GraphicTools::getPanel({0, 0, visibleWidth(), visibleHeight()}, PANEL_COLOR)).setName("panel");
    if (!logo.empty())
        addlogo(logo);
    // Pointer events end at the screen and do not go on to the container around it.
    for (const Pointer type : {Pointer::Down, Pointer::Up, Pointer::Click})
        on(type, [](display::PointerEvent& event) { event.stopPropagation(); });
}

double BasicScreen::visibleWidth() {
    return data::fillWidth() - 2 * BORDERLEFTRIGHT;
}

double BasicScreen::visibleHeight() {
    return data::fillHeight() - BORDERUPPER - BORDERBOTTOM;
}

double BasicScreen::getButtonAlignY(double buttonHeight) {
    // A button 45 high stands (65 - 45) / 2 = 10 below the panel's bottom edge.
    return data::fillHeight() - BORDERBOTTOM + std::floor((BORDERBOTTOM - buttonHeight) / 2);
}

void BasicScreen::arrive() {
    _buttons = parent()->add<ButtonBar>();
    // The bar needs its buttons before it rises, because its resting place is worked out from its
    // height.
    addButtons(*_buttons);
    _buttons->rise();
    onArrived();
}

void BasicScreen::slideTo(std::unique_ptr<BasicScreen> next, SlideDirection direction) {
    // Backwards, the incoming screen starts as far left as this one is wide, logo and all.
    next->setX(direction == SlideDirection::Forward ? data::fillWidth() : -width());
    // `next` is empty after the move, so the screen is reached through this reference from here
    // on.
    BasicScreen& incoming = parent()->addChild(std::move(next));
    incoming.tween(SLIDE_SECONDS).x(BORDERLEFTRIGHT).onComplete([&incoming] { incoming.arrive(); });
    slideOut(direction);
}

void BasicScreen::slideOut(SlideDirection direction) {
    setTouchable(false);
    // A screen that has not arrived yet has no bar.
    if (_buttons)
        _buttons->sink();
    const double exitX = direction == SlideDirection::Forward ? -visibleWidth() : data::fillWidth();
    tween(SLIDE_SECONDS).x(exitX).onComplete([this] { onSlidOut(); });
    playScrollSound();
}

void BasicScreen::playScrollSound() {
    media::playInterfaceSound("scroll");
}

void BasicScreen::onRemovedFromStage() {
    // The bar belongs to the parent, so it does not leave together with the screen.
    if (_buttons)
        _buttons->removeFromParent();
}

void BasicScreen::addlogo(std::string_view logo) {
    const double middle = visibleWidth() / 2;
    auto& shine = addChild(media::picture("shine"));
    shine.setName("shine");
    shine.setPosition(middle - shine.width() / 2, -shine.height());
    shine.setTouchable(false);

    auto& picture = addChild(media::picture(logo));
    picture.setName("logo");
    // With the pivot in the middle, the position below sets the logo's centre, whatever the
    // picture's size.
    picture.centerPivot();
    picture.setPosition(middle, -LOGO_RISE);
}

} // namespace screens
