#pragma once

#include "display/scene/Container.h"
#include "game/BattleState.h"

namespace dialogs {

/// A step of the tutorial on the screen. It keeps the battle paused from its construction until it leaves the stage.
class TutorialScreen : public display::Container {
public:
    /// The player has done what the screen asked. It is still up at that moment, so that a successor can take over the
    /// pause without a gap, and closes right afterwards.
    base::Signal<> finished;

protected:
    TutorialScreen(std::string name, game::BattleHold hold) : _hold(std::move(hold)) { setName(std::move(name)); }

    void finish() {
        finished.emit();
        removeFromParent();
    }

    void onRemovedFromStage() override { _hold.release(); }

private:
    game::BattleHold _hold;
};

} // namespace dialogs
