#pragma once

#include "dialogs/tutorial/TutorialScreen.h"

#include <string_view>

namespace game {
class Game;
}

namespace dialogs {

/// How an arrow that asks for a unit looks.
struct DeployHint {
    /// The screen's display name.
    std::string_view name;
    std::string_view textKey;
    bool fromBelow;
};

/// Points at a deploy location, given by its index among the world's, following scroll and zoom, and waits until a
/// unit is deployed there or anywhere else. The map stays usable, and pressing play overrules the pause.
class TutorialDeploy : public TutorialScreen {
public:
    TutorialDeploy(game::Game& game, const DeployHint& hint, std::size_t location);
};

/// Points at the play button until the battle's state changes. It does not pause.
class TutorialPlay : public TutorialScreen {
public:
    explicit TutorialPlay(game::BattleState& battle);
};

} // namespace dialogs
