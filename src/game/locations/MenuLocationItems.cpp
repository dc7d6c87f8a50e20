/*
 * Assembles the buttons of the ring menu from a background, an icon and, where a price is asked, a
 * tag. The tag is made by drawTitle at its final place, and animateTitle later lets it slide there
 * from behind the icon, so the two are called in that order.
 */
#include "game/locations/MenuLocationItems.h"

#include "game/HudLayout.h"
#include "media/text/SmartTextField.h"

namespace game {
namespace {

// The top edge is at 0, so the tag's y is the top of the plate: above the icon it spans -39 to
// -24, below it 26 to 41.
constexpr display::Rect TAG_BOX{-13, 0, 26, 15};
constexpr double TAG_ABOVE_Y = -39;
constexpr double TAG_BELOW_Y = 26;
constexpr double TAG_SECONDS = 0.2;
constexpr double TAG_DELAY_SECONDS = 0.15;

constexpr double INACTIVE_ALPHA = 0.5;

} // namespace

MenuLocationItemClose::MenuLocationItemClose() : GameUIConrol("itemClose") {
    addCentered(*this, "menu-item-background", SCALE_THIRD).setName("background");
    addCentered(*this, "close", SCALE_THIRD).setName("icon");
}

MenuLocationItemUpgrade::MenuLocationItemUpgrade(int skill, bool locked)
    : GameUIConrol("item" + std::to_string(skill)), _skill(skill) {
    addCentered(*this, "menu-item-background", SCALE_THIRD).setName("background");
    addCentered(*this, locked ? "lock" : "L" + std::to_string(skill), SCALE_THIRD).setName("icon");
    if (locked)
        setUseHandCursor(false);
}

void MenuLocationItemUpgrade::drawTitle(int price, TagPosition position) {
    // Under the icon, so that it can slide out from behind it.
    auto& tag = addChildAt(std::make_unique<display::Container>(), 0);
    tag.setName("tag");
    // Added before the text, which would otherwise be covered.
    display::Image& plate = addPicture(tag, "black-rect", 1);
    plate.setName("plate");
    plate.setSize(TAG_BOX.width, TAG_BOX.height);
    plate.setPosition(TAG_BOX.topLeft());
    auto& text = tag.add<media::SmartTextField>(std::to_string(price), "location-price").fitLineInto(TAG_BOX);
    text.setName("price");
    tag.setY(position == TagPosition::Above ? TAG_ABOVE_Y : TAG_BELOW_Y);
    _tag = &tag;
}

void MenuLocationItemUpgrade::animateTitle() {
    if (!_tag)
        return;
    // The current y is the target and must be read before the tag is put back to 0. An upper tag
    // thus slides from 0 to -39.
    _tag->tween(TAG_SECONDS).y(_tag->y()).delay(TAG_DELAY_SECONDS).ease(display::Ease::OutCubic);
    _tag->setY(0);
}

void MenuLocationItemUpgrade::setActive(bool active) {
    _active = active;
    // Dims the whole button, tag included, but leaves it touchable.
    setAlpha(active ? 1 : INACTIVE_ALPHA);
}

} // namespace game
