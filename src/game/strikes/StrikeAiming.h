#pragma once

#include "game/Battle.h"

#include <optional>

namespace game {

/// Which support strike, if any, the next tap on the map will call in. Keys 1 and 2 choose, and Esc cancels.
class StrikeAiming {
public:
    explicit StrikeAiming(const Battle& battle);

    base::Signal<> changed;

    [[nodiscard]] std::optional<world::StrikeKind> aimed() const { return _aimed; }
    /// Starts or ends the aiming of a strike. One that cannot be called now is not aimed.
    void toggle(world::StrikeKind kind);
    void cancel() { aim(std::nullopt); }
    /// Calls the aimed strike in on a point of the map, and ends the aiming.
    void launchAt(display::Point mapPoint);

private:
    void aim(std::optional<world::StrikeKind> kind);
    void showLaunch(const levels::StrikeLaunch& launch);

    Battle _battle;
    std::optional<world::StrikeKind> _aimed;
    base::Connection _keys;
};

} // namespace game
