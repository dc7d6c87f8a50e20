#pragma once

#include "base/Lifetime.h"
#include "dialogs/tutorial/Tutorial.h"

namespace dialogs {

/// Attaches the tutorial to a battle of the first story level, by a trigger for each of its steps.
///
/// Build it after `Game::create` and before the battle's first frame, and drop it with the battle, before or after.
/// That level shows no presentation of new units.
class Level0 {
public:
    /// `overlay` is the container of the vector tree that holds the battle's layers and its dialogs.
    Level0(game::Game& game, display::Container& overlay);

private:
    Tutorial _tutorial;
    base::Lifetime _lifetime;
};

} // namespace dialogs
