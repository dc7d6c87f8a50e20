#pragma once

#include "base/Connection.h"
#include "display/scene/Container.h"

#include <vector>

namespace game {
class Game;
}

namespace dialogs {

/// The steps of the tutorial. Each puts up a screen or a hint, and some change what the player may use. Nothing of it
/// is saved, and whatever it still shows goes when it is destroyed.
class Tutorial {
public:
    Tutorial(game::Game& game, display::Container& overlay) : _game(game), _overlay(overlay) {}
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;
    ~Tutorial();

    /// Locks upgrades and strikes, and leads through the opening screens to the first deployment and the play button.
    void welcome();
    void forcewavePresentation();
    void build2tower();
    void build3tower();
    void reconPresentation();
    void helper2Presentation();
    void helper1Presentation();
    void healthPresentation();

private:
    template <class Screen>
    Screen& show(display::Container& parent, std::unique_ptr<Screen> screen);
    void showOpening(std::size_t page);
    void askForFirstUnit();

    game::Game& _game;
    display::Container& _overlay;
    std::vector<display::Ref<display::DisplayObject>> _shown;
    base::Connection _layersShown;
};

} // namespace dialogs
