/*
 * Turns the level's cues into tutorial screens. `follow` picks the screen for a cue, and the
 * opening is a chain in which the `finished` signal of one screen builds the next. Everything goes
 * up through `show`, which notes it in `_shown`, so that the destructor can take down what is
 * still open.
 */
#include "dialogs/tutorial/Tutorial.h"

#include "data/ScreenGeometry.h"
#include "dialogs/tutorial/TutorialHints.h"
#include "dialogs/tutorial/TutorialPage.h"
#include "game/Game.h"
#include "game/waves/TooltipForceWave.h"
#include "media/Library.h"
#include "world/World.h"

namespace dialogs {
namespace {

using game::State;

// Shown in this order; its size tells `showOpening` when to go on to the first unit.
constexpr std::array OPENING{Lesson::Welcome, Lesson::Earn, Lesson::Guards};

/// Where they point, and for which item, the level's requests say.
constexpr DeployHint FIRST_UNIT{"TutorialDeploy2", "BUILD2HERE", false};
constexpr DeployHint SECOND_UNIT{"TutorialDeploy3", "BUILD3HERE", false};
constexpr DeployHint THIRD_UNIT{"TutorialDeploy1", "BUILD1HERE", true};

constexpr int FORCE_WAVE_HINT_X = 150;
constexpr int FORCE_WAVE_HINT_Y = 50;

} // namespace

// `_cues` is initialised after `_shown`, so a cue finds the list ready.
Tutorial::Tutorial(game::Game& game, levels::Level& level, display::Container& overlay)
    : _game(game), _overlay(overlay),
      _cues(level.tutorialCue.connect([this](levels::TutorialCue cue) { follow(cue); })) {}

// Entries whose screen has already gone are skipped. The others must leave, since their listeners
// hold a pointer to this tutorial.
Tutorial::~Tutorial() {
    for (const auto& shown : _shown)
        if (shown)
            shown->removeFromParent();
}

template <class Screen, class... Args>
Screen& Tutorial::show(display::Container& parent, Args&&... args) {
    auto& screen = parent.add<Screen>(std::forward<Args>(args)...);
    _shown.emplace_back(screen);
    // The screen before, destroyed after this event, had large pictures of its own, which the library would keep
    // until its next sweep.
    media::Library::getInstance().releaseUnusedSoon();
    return screen;
}

void Tutorial::follow(levels::TutorialCue cue) {
    // Nothing listens to the `finished` of these single lessons, so closing one starts no other
    // step.
    const auto teach = [this](Lesson lesson) { show<TutorialPage>(_overlay, lesson, _game.state()); };
    // A lesson that falls into the battle's last step would lie on the dialog that ends it.
    if (_game.state().get() == State::GameOver)
        return;

    using enum levels::TutorialCue;
    switch (cue) {
    case Welcome: return showOpening(0);
    case ForcewavePresentation: return forcewavePresentation();
    case Build2Tower: return askForUnit(SECOND_UNIT);
    case Build3Tower: return askForUnit(THIRD_UNIT);
    case ReconPresentation: return teach(Lesson::Recon);
    case Helper2Presentation: return teach(Lesson::Helper2);
    case Helper1Presentation: return teach(Lesson::Helper1);
    case HealthPresentation: return teach(Lesson::Health);
    }
}

// Pages 0 to 2 show a lesson each, and page 3 equals the size and moves on. The page is captured
// by value, as the listener runs long after this call has returned.
void Tutorial::showOpening(std::size_t page) {
    if (page == OPENING.size())
        return askForFirstUnit();
    auto& screen = show<TutorialPage>(_overlay, OPENING.at(page), _game.state());
    screen.listen(screen.finished, [this, page] { showOpening(page + 1); });
}

void Tutorial::askForFirstUnit() {
    // Only a paused battle gets this arrow; in any other state the opening ends without it.
    const auto pointAtPlay = [this] {
        if (_game.state().get() == State::Pause)
            show<TutorialPlay>(_overlay, _game.state());
    };
    // Without a request there is no location to point at, so the deployment step is left out.
    const auto& request = _game.orders().deployRequest();
    if (!request)
        return pointAtPlay();
    auto& screen = show<TutorialDeploy>(_game.displayListGameLayer(), _game, FIRST_UNIT, request->location);
    screen.listen(screen.finished, pointAtPlay);
}

// Unlike the first unit, this one needs no press on play afterwards: the battle is set to Play as
// soon as the screen reports that it is finished.
void Tutorial::askForUnit(const DeployHint& hint) {
    levels::Orders& orders = _game.orders();
    if (!orders.deployRequest())
        return;
    // While something else holds the battle, the arrow would stand over it: then nothing is asked.
    if (_game.state().get() != State::Play)
        return orders.requestDeploy(std::nullopt);
    auto& screen = show<TutorialDeploy>(_game.displayListGameLayer(), _game, hint, orders.deployRequest()->location);
    screen.listen(screen.finished, [this] { _game.state().set(State::Play); });
}

void Tutorial::forcewavePresentation() {
    auto& box = show<game::TooltipForceWave>(_overlay);
    box.setPosition(FORCE_WAVE_HINT_X, data::ScreenGeometry::getInstance().translateY(FORCE_WAVE_HINT_Y));
    // Forcing a wave removes the box; if it is still up when the tutorial goes, the destructor
    // removes it.
    box.listen(_game.world().waveForced, [&box] { box.removeFromParent(); });
}

} // namespace dialogs
