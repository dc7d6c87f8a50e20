#pragma once

#include "data/GlobalVars.h"
#include "data/Resources.h"
#include "progress/GameState.h"
#include "progress/Save.h"
#include "progress/Settings.h"
#include "support/headless/TemporaryDirectory.h"

namespace support {

/// Texts, tables and a new save store in a folder of its own, with slot 0 in use.
struct ProgressServices {
    static constexpr std::size_t STORY_LEVELS = 16;

    ProgressServices() { state.useSlot(0); }

    TemporaryDirectory storage;
    data::GlobalVars globals;
    data::Resources resources;
    progress::Save save{storage.path(), {resources.tables(), STORY_LEVELS}, data::Locale::English};
    progress::Settings settings{save};
    progress::GameState state{save, resources.tables()};
};

} // namespace support
