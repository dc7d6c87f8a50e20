#include "game/locations/MenuLocationItems.h"

#include "game/HudLayout.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"

namespace game {
namespace {

constexpr display::Rect TAG_BOX{-13, 0, 26, 15};
constexpr double TAG_ABOVE_Y = -39;
constexpr double TAG_BELOW_Y = 26;
constexpr double TAG_SECONDS = 0.2;
constexpr double TAG_DELAY_SECONDS = 0.15;

constexpr double INACTIVE_ALPHA = 0.5;
constexpr display::Rgb TOO_DEAR_COLOR = 0xFF7A66;
constexpr double RING_RADIUS = 22.5;
constexpr double RING_WIDTH = 2;

} // namespace

MenuLocationItemClose::MenuLocationItemClose() : GameUIConrol("itemClose") {
    addCentered(*this, "menu-item-background", SCALE_THIRD);
    addCentered(*this, "close", SCALE_THIRD);
}

MenuLocationItemUpgrade::MenuLocationItemUpgrade(int skill, bool locked)
    : GameUIConrol("item" + std::to_string(skill)), _skill(skill), _face(add<display::Container>()) {
    addCentered(_face, "menu-item-background", SCALE_THIRD);
    _ring = &_face.add<display::Shape>().stroke(display::Path::circle({}, RING_RADIUS), RING_WIDTH,
                                                media::GraphicTools::COLOR_AMBER);
    addCentered(_face, locked ? "lock" : "L" + std::to_string(skill), SCALE_THIRD);
    setSelected(false);
    if (locked)
        setUseHandCursor(false);
}

void MenuLocationItemUpgrade::drawTitle(int price, TagPosition position) {
    auto& tag = addChildAt(std::make_unique<display::Container>(), 0);
    display::Image& plate = addPicture(tag, "black-rect", 1);
    plate.setSize(TAG_BOX.width, TAG_BOX.height);
    plate.setPosition(TAG_BOX.topLeft());
    _price = &tag.add<media::SmartTextField>(std::to_string(price), "location-price").fitLineInto(TAG_BOX);
    _price->setName("price");
    tag.setY(position == TagPosition::Above ? TAG_ABOVE_Y : TAG_BELOW_Y);
    _tag = &tag;
}

void MenuLocationItemUpgrade::animateTitle() {
    if (!_tag)
        return;
    _tag->tween(TAG_SECONDS).y(_tag->y()).delay(TAG_DELAY_SECONDS).ease(display::Ease::OutCubic);
    _tag->setY(0);
}

void MenuLocationItemUpgrade::setActive(bool active) {
    _face.setAlpha(active ? 1 : INACTIVE_ALPHA);
    if (_price)
        _price->setTextColor(active ? display::WHITE : TOO_DEAR_COLOR);
}

void MenuLocationItemUpgrade::setSelected(bool selected) {
    _ring->setVisible(selected);
}

} // namespace game
