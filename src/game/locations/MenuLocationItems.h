#pragma once

#include "display/text/TextField.h"
#include "game/input/GameUIConrol.h"

namespace game {

/// The close button in the middle of a ring menu.
class MenuLocationItemClose : public GameUIConrol {
public:
    MenuLocationItemClose();
};

/// An item of a ring menu, named "item<code>": a unit to deploy or to upgrade to, or for code 0 the sale.
class MenuLocationItemUpgrade : public GameUIConrol {
public:
    enum class TagPosition { Below, Above };

    /// A locked item shows a lock and ignores the pointer.
    MenuLocationItemUpgrade(int skill, bool locked);

    [[nodiscard]] int skill() const { return _skill; }

    void drawTitle(int price, TagPosition position);
    /// Slides the price tag out from behind the icon.
    void animateTitle();
    /// An item that the player cannot pay for is dimmed. Its price turns red instead, and stays readable.
    void setActive(bool active);
    /// Rings the item that the next click would confirm.
    void setSelected(bool selected);

private:
    int _skill;
    display::Container& _face;
    display::DisplayObject* _ring = nullptr;
    display::DisplayObject* _tag = nullptr;
    display::TextField* _price = nullptr;
};

} // namespace game
