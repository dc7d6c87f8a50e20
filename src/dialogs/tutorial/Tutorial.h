#pragma once

#include "base/Connection.h"
#include "display/scene/Container.h"
#include "levels/Level.h"

namespace game {
class Game;
}

namespace dialogs {

struct DeployHint;

/// Answers the cues of the first level with the tutorial's screens and hints. Other levels send none.
///
/// Build it before the battle's first frame and drop it just before the battle. Nothing of it is saved, and whatever
/// it still shows goes with it.
class Tutorial {
public:
    /// `overlay` is the container of the vector tree that holds the battle's layers and its dialogs.
    Tutorial(game::Game& game, levels::Level& level, display::Container& overlay);
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;
    ~Tutorial();

private:
    /// Leads through the opening screens to the first deployment and the play button.
    void showOpening(std::size_t page);
    void askForFirstUnit();
    void askForUnit(const DeployHint& hint);
    void forcewavePresentation();
    void follow(levels::TutorialCue cue);

    template <class Screen, class... Args>
    Screen& show(display::Container& parent, Args&&... args);

    game::Game& _game;
    display::Container& _overlay;
    std::vector<display::Ref<display::DisplayObject>> _shown;
    base::Connection _cues;
};

} // namespace dialogs
