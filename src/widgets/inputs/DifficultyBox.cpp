/*
 * Fills a combo box with three difficulty names, each paired with its constant. The base class
 * receives the starting choice from GameState before the listener is attached, so setting up the
 * box does not trigger it.
 */
#include "widgets/inputs/DifficultyBox.h"

#include "data/Resources.h"
#include "progress/GameState.h"

namespace widgets {

using data::Resources;
using progress::GameState;

DifficultyBox::DifficultyBox()
    : ComboBox({{Resources::getText("EASY"), data::DIFFICULTY_EASY},
                {Resources::getText("NORMAL"), data::DIFFICULTY_NORMAL},
                {Resources::getText("HARD"), data::DIFFICULTY_HARD}},
               GameState::getInstance().lastDifficulty()) {
    setName("difficulty");
    listen(changed, [](int difficulty) { GameState::getInstance().setLastDifficulty(difficulty - 1); });
}

} // namespace widgets
