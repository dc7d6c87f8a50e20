/*
 * Builds the dialog of a won battle from the game state's statistics: title, clock and medals.
 */
#include "dialogs/gameover/FormWin.h"

#include "base/Utf8.h"
#include "data/Resources.h"
#include "dialogs/gameover/Medals.h"
#include "progress/GameState.h"

namespace dialogs {
namespace {

/// The row's centre, below the frame's top.
constexpr double MEDALS_Y = 100;

const progress::LevelStatistics& lastRun() {
    return progress::GameState::getInstance().getState();
}

// Minutes are not wrapped at 60, so 3725 seconds give {62, 5}.
std::vector<int> minutesAndSeconds(int seconds) {
    return {seconds / 60, seconds % 60};
}

} // namespace

FormWin::FormWin()
    : FormResults(base::utf8::toUpper(data::Resources::getText("VICTORY")), minutesAndSeconds(lastRun().timeplay),
                  true) {
    showcase().add<Medals>(lastRun().stars, lastRun().difficulty).setY(MEDALS_Y);
    // Called for its storing alone; the comparison that it returns is not used.
    if (lastRun().isaddon)
        settleRecord();
}

} // namespace dialogs
