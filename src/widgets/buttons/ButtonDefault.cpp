/*
 * Builds a button from its look: first the box, then the icon, then the caption in the room that
 * is left. The order matters, because the caption is centred from the icon's right edge, and the
 * scale is measured once everything is in place.
 */
#include "widgets/buttons/ButtonDefault.h"

#include "media/Library.h"
#include "media/audio/SoundManager.h"

#include <cmath>

namespace widgets {

ButtonDefault::ButtonDefault(const ButtonLook& look) : _size{look.width, look.height} {
    using media::GraphicTools::getRectanglewBorder;
    setName(look.name);
    setUseHandCursor(true);
    setHitArea(display::Rect{0, 0, _size.x, _size.y});
    // The ring lies within the given size: at 100 x 32 the inside is 98 x 30.
    addChild(getRectanglewBorder(_size.x - 2 * BORDER, _size.y - 2 * BORDER, BORDER, look.background, BORDER_COLOR))
        .setName("box");

    if (!look.icon.empty()) {
        // The gap left of the icon equals the gap above it.
        auto& icon = addChild(media::picture(look.icon));
        icon.setName("icon");
        // An icon 20 high in a button 32 high sits at (6, 6). If it is 16 wide, `_iconRight`
        // becomes 22.
        const double margin = (_size.y - icon.height()) / 2;
        icon.setPosition(margin, margin);
        _iconRight = icon.bounds().right();
    }
    _caption = &add<media::SmartTextField>(look.label, look.style);
    _caption->setName("caption");
    placeCaption();

    const display::Rect content = localBounds();
    // Each axis shrinks by itself and neither grows: content 125 wide in a button 100 wide gives
    // 0.8 across and leaves the height at 1.
    if (content.width > _size.x || content.height > _size.y)
        setScale(std::min(1.0, _size.x / content.width), std::min(1.0, _size.y / content.height));

    if (look.clickSound)
        onClick([] { media::playInterfaceSound("click"); });
    for (const auto type : {display::Pointer::Down, display::Pointer::Click})
        on(type, [](display::PointerEvent& event) { event.stopPropagation(); });
}

void ButtonDefault::Update(const std::string& label) {
    if (label == _caption->text())
        return;
    _caption->setText(label);
    placeCaption();
}

void ButtonDefault::placeCaption() {
    // The two units below the text keep its letters, which sit high in their line, in the middle.
    constexpr double BASELINE_ROOM = 2;
    // With width 100, an icon ending at 22 and text 40 wide, x is 22 + 38 / 2 = 41. Truncating
    // before halving puts y on whole or half units: height 32 and text 19.4 high give 10 / 2 = 5.
    _caption->setPosition(_iconRight + (_size.x - _iconRight - _caption->textWidth()) / 2,
                          std::trunc(_size.y - BASELINE_ROOM - _caption->textHeight()) / 2);
}

} // namespace widgets
