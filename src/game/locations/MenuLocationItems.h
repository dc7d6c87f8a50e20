#pragma once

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
    /// An item that the player cannot pay for is drawn at half opacity, as a whole.
    void setActive(bool active);
    [[nodiscard]] bool active() const { return _active; }

private:
    int _skill;
    bool _active = false;
    display::DisplayObject* _tag = nullptr;
};

} // namespace game
