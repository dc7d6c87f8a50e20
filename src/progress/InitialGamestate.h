#pragma once

#include "data/GlobalConstants.h"
#include "levels/Category.h"

#include <string>

namespace progress {

/// The request to start a level, which travels from a briefing to the launcher and serves again for a restart.
struct initialGamestate {
    using Type = levels::Category;

    /// From 0, within the story levels or the survival levels.
    int levelnumber = 0;
    int difficulty = data::DIFFICULTY_NORMAL;
    /// A test run wins no achievements and changes no save.
    bool testlevel = false;
    /// A level file's text, to run in place of the catalogue's level.
    std::string leveldata;
    Type type = Type::Levels;
    /// The survival level's mode, added by the launcher.
    std::string mode;
};

} // namespace progress
