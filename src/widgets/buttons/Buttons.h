#pragma once

#include "widgets/buttons/ButtonDefault.h"

/// The captioned buttons of the menus and dialogs. Each fixes a caption, a size and a display name.
namespace widgets {

struct MainMenuButtonStart : ButtonDefault {
    MainMenuButtonStart();
};

struct ButtonAchievements : ButtonDefault {
    ButtonAchievements();
};

struct ButtonBack : ButtonDefault {
    ButtonBack();
};

struct ButtonHelp : ButtonDefault {
    ButtonHelp();
};

struct ButtonReset : ButtonDefault {
    ButtonReset();
};

struct ButtonDone : ButtonDefault {
    ButtonDone();
};

struct ButtonOK : ButtonDefault {
    ButtonOK();
};

struct ButtonLaunch : ButtonDefault {
    ButtonLaunch();
};

struct ButtonResume : ButtonDefault {
    ButtonResume();
};

struct ButtonQuit : ButtonDefault {
    ButtonQuit();
};

struct ButtonContinue : ButtonDefault {
    ButtonContinue();
};

struct ButtonRestart : ButtonDefault {
    ButtonRestart();
};

struct ButtonUpgrades : ButtonDefault {
    explicit ButtonUpgrades(int stars = 0);

    /// Shows the stars left to spend, if there are any.
    void UpdateSkillsCount(int stars);
};

} // namespace widgets
