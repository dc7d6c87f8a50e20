/*
 * Describes the captioned buttons by their data alone: each constructor fills in a ButtonLook and
 * leaves the building to ButtonDefault. Two helpers hold what a group shares, one for moving
 * between screens and one for dialogs. Captions are fetched when a button is constructed, so an
 * existing button keeps its text.
 */
#include "widgets/buttons/Buttons.h"

#include "base/Utf8.h"
#include "data/Resources.h"

#include <fmt/core.h>

namespace widgets {
namespace {

using data::Resources;

// Works on UTF-8, so letters beyond ASCII in a translated text are not treated as single bytes.
std::string capitals(std::string_view key) {
    return base::utf8::toUpper(Resources::getText(key));
}

// For a text "Upgrades", 3 stars give "Upgrades (3)", while 0 or fewer give the bare text.
std::string upgradesCaption(int stars) {
    const std::string caption = Resources::getText("UPGRADES");
    return stars > 0 ? fmt::format("{} ({})", caption, stars) : caption;
}

// These buttons do not click, so the screen they lead to must supply the sound.
ButtonLook navigationButton(std::string name, std::string label, double width, std::string_view icon = {}) {
    return {.name = std::move(name), .label = std::move(label), .width = width, .icon = icon, .clickSound = false};
}

// Leaves the height at 32 and the click sound on, unlike navigationButton().
ButtonLook dialogButton(std::string name, std::string_view key) {
    return {.name = std::move(name), .label = capitals(key), .width = 160, .style = "button-caption-larger"};
}

} // namespace

// Sets its own height and background, where the other buttons here keep the defaults.
MainMenuButtonStart::MainMenuButtonStart()
    : ButtonDefault({.name = "startbtn",
                     .label = Resources::getText("START"),
                     .width = 250,
                     .height = 50,
                     .style = "button-caption-largest",
                     .background = display::Color::fromArgb(0xFF424959)}) {}

ButtonAchievements::ButtonAchievements()
    : ButtonDefault(navigationButton("btnAchiev", Resources::getText("ACHIEVEMENTS"), 125, "btnAchiev")) {}

ButtonBack::ButtonBack() : ButtonDefault(navigationButton("btnBack", Resources::getText("BACK"), 75, "btnBack")) {}

// The caption is a literal, the same in every language.
ButtonHelp::ButtonHelp() : ButtonDefault(navigationButton("btnHelp", "?", 41)) {}

ButtonUpgrades::ButtonUpgrades(int stars)
    : ButtonDefault(navigationButton("btnUpgrades", upgradesCaption(stars), 130, "btnUpg")) {}

// The scale was fitted to the first caption, so a longer number later does not shrink the button
// further.
void ButtonUpgrades::UpdateSkillsCount(int stars) {
    Update(upgradesCaption(stars));
}

ButtonReset::ButtonReset() : ButtonDefault({.name = "btnReset", .label = capitals("RESET")}) {}

// Built as a navigation button and therefore silent, while OK and Reset click.
ButtonDone::ButtonDone() : ButtonDefault(navigationButton("btnDone", capitals("DONE"), 100)) {}

ButtonOK::ButtonOK() : ButtonDefault({.name = "btnOK", .label = capitals("OK")}) {}

ButtonLaunch::ButtonLaunch()
    : ButtonDefault({.name = "btnlaunch", .label = capitals("LAUNCH"), .style = "button-caption-larger"}) {}

// The caption comes from the key RETURN, not from the button's name.
ButtonResume::ButtonResume() : ButtonDefault(dialogButton("btnresume", "RETURN")) {}

ButtonContinue::ButtonContinue() : ButtonDefault(dialogButton("btncontinue", "CONTINUE")) {}

ButtonQuit::ButtonQuit() : ButtonDefault(dialogButton("btnquit", "QUIT")) {}

ButtonRestart::ButtonRestart() : ButtonDefault(dialogButton("btnrestart", "RESTART")) {}

} // namespace widgets
