#pragma once

#include "progress/InitialGamestate.h"
#include "progress/LevelStatistics.h"
#include "screens/framework/BasicScreen.h"

#include <functional>
#include <vector>

namespace widgets {
struct ButtonUpgrades;
}

namespace screens {

class AddonForm;
class PanelLevel;
class TouchScrollLayer;

/// The level map, named "gameselector": the hub of the menus while a save slot is in use, and their one door to the
/// application. It stays in the menu container while other screens show and while a battle runs. From a launch until
/// it slides back, its tiles hold no pictures, which leaves their memory to the battle.
class ScreenLevels : public BasicScreen {
public:
    /// Marks the slot as begun. The buttons rise when the map comes on the stage.
    ScreenLevels();

    /// The player left by Back, and no slot is in use any more. The owner should empty the menu container.
    base::Signal<> noScreen;
    /// The player launched a level. The briefing then waits for the owner to send one of the next two.
    base::Signal<const progress::initialGamestate&> launchClick;
    /// Sent by the owner: the battle is on screen. The briefing removes itself and hides the menu container.
    base::Signal<> gameStarted;
    /// Sent by the owner: the level could not be started. The briefing gives its buttons back.
    base::Signal<> launchFailed;

    /// Puts the map in its place and makes it active again, after a battle or another screen.
    void returnScreen();
    /// Slides in from the left, does the same and then calls `arrived`. Previews come back as workers decode them.
    void slideBack(std::function<void()> arrived = {});

    /// Shows the result of a story battle: the level's number from 1, and the stars won (0 after a loss). It also
    /// refreshes the counter "stars" in the menu container.
    void Update(int map, int stars);
    /// Shows the result of a survival run.
    void Update(const progress::AddonTimeInfo& time);

private:
    void onAddedToStage() override;
    void addButtons(ButtonBar& bar) override;
    void onSlidOut() override { setVisible(false); }

    void addLevelPanels(int levelCount);
    void addSurvivalPage(int page);
    void openWhatFollows(int map);
    void releasePreviews() const;
    void restorePreviews() const;
    void refreshUpgradesButton() const;
    template <class Screen, class... Args>
    void navigateToScreen(Args... args);
    void leave();

    TouchScrollLayer* _navLayer = nullptr;
    std::vector<PanelLevel*> _tiles;
    AddonForm* _addon = nullptr;
    display::Ref<widgets::ButtonUpgrades> _upgrades;
};

} // namespace screens
