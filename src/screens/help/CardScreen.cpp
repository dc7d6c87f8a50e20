/*
 * Pairs each icon with a card and swaps cards when an icon is chosen. addIcon hands out indices in
 * order, a click passes one to select, and select has the subclass's makeCard build the card.
 * Icons must therefore be added in the order makeCard counts them, and the screen needs a parent
 * before the first select.
 */
#include "screens/help/CardScreen.h"

#include "data/ScreenGeometry.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"

namespace screens {

CardScreen::CardScreen(ScreenLevels& map, const std::string& category, double changeSeconds)
    : HelpScreen(map, category), _changeSeconds(changeSeconds) {}

display::Container& CardScreen::addIcon(const std::string& name, const std::string& picture, display::Point corner,
                                        display::Color border) {
    constexpr double BORDER = 1;
    auto& icon = add<Container>();
    icon.setName(name);
    icon.setPosition(corner);
    auto& image = icon.addChild(media::picture(picture));
    image.setName("picture");
    image.setPosition(BORDER, BORDER);
    icon.addChildAt(media::GraphicTools::getFrame(image.width(), image.height(), BORDER, border), 0);
    icon.setUseHandCursor(true);
    icon.onClick([this, index = _icons.size()] { select(index); });
    // The bounds include the border. The click handler took its index before this push, so the
    // first icon has 0.
    _icons.push_back(icon.bounds());
    return icon;
}

void CardScreen::select(std::size_t index) {
    // An empty _shown equals no index, so the first choice passes even for 0.
    if (_changing || index == _shown)
        return;
    const bool forward = !_shown || index > *_shown;
    _shown = index;
    moveHighlight(_icons.at(index));

    DisplayObject& card = parent()->addChild(makeCard(index));
    const double above = -card.height();
    const double below = data::fillHeight();
    if (DisplayObject* old = _card.get()) {
        old->tween(_changeSeconds).y(forward ? below : above).onComplete([old] { old->removeFromParent(); });
        playScrollSound();
    }
    _card = card;
    _changing = true;
    // The resting place counts from the panel but the card stands in the parent, hence the added
    // borders.
    card.setPosition(BORDERLEFTRIGHT + _cardPosition.x, forward ? above : below);
    card.tween(_changeSeconds).y(BORDERUPPER + _cardPosition.y).onComplete([this] { _changing = false; });
}

void CardScreen::goBack() {
    // The card is not a child of this screen, so it has to be removed separately.
    if (_card)
        _card->removeFromParent();
    HelpScreen::goBack();
}

void CardScreen::moveHighlight(const display::Rect& icon) {
    if (_highlight) {
        _highlight->tween(_changeSeconds).position(icon.x, icon.y);
        return;
    }
    // Beneath the icons and whatever lies under them, just above the panel.
    constexpr std::size_t ABOVE_PANEL = 1;
    // getFrame takes the inside measures: an icon 62 wide gets 60. Later calls change only the
    // position, so all icons should be of one size.
    _highlight =
        &addChildAt(media::GraphicTools::getFrame(icon.width - 2, icon.height - 2, 1, {display::WHITE}), ABOVE_PANEL);
    _highlight->setName("hlframe");
    _highlight->setTouchable(false);
    _highlight->setPosition(icon.topLeft());
}

} // namespace screens
