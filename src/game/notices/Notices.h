#pragma once

#include "game/Battle.h"

namespace game {

class AchievementBox;
class TipBox;

/// Shows a toast for each achievement and a tip for each new enemy.
class Notices {
public:
    /// The toasts go into `hud`, in the GPU tree, and the tips into `inputLayer`, in the vector tree.
    Notices(const Battle& battle, display::Container& hud, display::Container& inputLayer);

    /// The player asks for the card of this unit code.
    base::Signal<const std::string&> unitInfoRequested;

    /// The column of tips, which markers keep away from.
    [[nodiscard]] const display::DisplayObject& tips() const;
    /// Notices lie over the map. While the player is busy there, they turn faint and let the pointer through.
    void setSteppedBack(bool steppedBack);
    /// The battle is over. Its dialog lists what was won, and nothing beneath the dialog moves any more, so a notice
    /// would stand there until the player leaves: they all go at once, and any that come later stay hidden.
    void close();

private:
    AchievementBox& _toasts;
    TipBox& _tips;
    bool _steppedBack = false;
    base::Connections _connections;
};

} // namespace game
