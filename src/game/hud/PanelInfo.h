#pragma once

#include "display/scene/Container.h"
#include "display/text/TextField.h"

namespace world {
class World;
}

namespace game {

/// Money and lives in the top left corner; the wave counter, or a survival level's clock, in the bottom right one.
class PanelInfo : public display::Container {
public:
    explicit PanelInfo(bool withTimer);

    /// Shows this world's money, lives and waves from now on.
    void follow(world::World& world);
    /// Shows a survival level's time of play, in whole seconds. A wave counter ignores it.
    void updateTimer(int seconds);

    /// What the two blocks cover of the stage. A survival level's clock stays within the wave counter's corner.
    [[nodiscard]] static display::Point moneyBlockSize();
    [[nodiscard]] static display::Point waveBlockSize();

private:
    void addMoneyBlock();
    void addWaveBlock();
    void addTimerBlock();
    /// Counts from the sum on the screen to the new one.
    void countTo(int cache);
    void showCache(int cache);

    display::TextField* _money = nullptr;
    display::TextField* _lives = nullptr;
    display::TextField* _waves = nullptr;
    display::TextField* _timer = nullptr;
    int _shownCache = 0;
    int _shownSeconds = 0;
};

} // namespace game
