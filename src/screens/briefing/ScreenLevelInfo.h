#pragma once

#include "screens/briefing/ScreenLevelInfoGeneric.h"

namespace screens {

/// A story level's briefing, which adds the stars won so far and the choice of difficulty.
class ScreenLevelInfo : public ScreenLevelInfoGeneric {
public:
    /// `number` counts from 1.
    ScreenLevelInfo(ScreenLevels& map, int number);

private:
    [[nodiscard]] progress::initialGamestate makeRequest() const override;
    void addStarStrip();
    void addDifficultyChoice();
};

/// A survival level's briefing, which adds the record time.
class ScreenAddonLevelInfo : public ScreenLevelInfoGeneric {
public:
    /// `number` counts from 1.
    ScreenAddonLevelInfo(ScreenLevels& map, int number);

private:
    [[nodiscard]] progress::initialGamestate makeRequest() const override;
};

} // namespace screens
