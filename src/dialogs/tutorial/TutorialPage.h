#pragma once

#include "dialogs/tutorial/TutorialScreen.h"

namespace display {
class MovieClip;
}

namespace dialogs {

enum class Lesson { Welcome, Earn, Guards, Recon, Health, Helper1, Helper2 };

/// Shows the animated clip of a lesson over a shadow that blocks the battle, until its "NextButton" is used. Where the
/// lesson is about a part of the HUD, an arrow points from the clip to that part.
class TutorialPage : public TutorialScreen {
public:
    TutorialPage(Lesson lesson, game::BattleState& battle);

private:
    void addNextButton(display::MovieClip& clip, std::string_view captionKey);
};

} // namespace dialogs
