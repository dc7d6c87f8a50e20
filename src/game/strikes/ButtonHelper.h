#pragma once

#include "game/input/GameUIConrol.h"

#include <string_view>

namespace game {

class Dial;

/// The round button of a support strike, with its top left corner at the origin. A dial counts its reload, and its
/// disc is red while a lost aircraft is being replaced.
class ButtonHelper : public GameUIConrol {
public:
    struct Status {
        /// Both from 0 to 1.
        double ready = 0;
        double spawnReady = 1;
        /// The strike can be called now.
        bool active = false;
        bool aiming = false;
    };

    ButtonHelper(std::string name, std::string_view iconRegion);

    void show(const Status& status);

    /// The disc blinks, ever more slowly, for the first tenth of the wait, and then stays red.
    [[nodiscard]] static bool isDiscRed(double spawnReady);

private:
    display::DisplayObject* _outerCircle = nullptr;
    display::DisplayObject* _innerCircle = nullptr;
    display::DisplayObject* _innerCircleRed = nullptr;
    Dial* _dial = nullptr;
    display::DisplayObject* _icon = nullptr;
};

} // namespace game
