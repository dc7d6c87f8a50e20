#pragma once

#include "data/tables/UnitInfo.h"
#include "view/animations/GameImage.h"

namespace world {
class Unit;
}

namespace view {

/// A thin bar above a unit. Its animation's one frame holds the strips for all degrees of health, one below the other.
class HealthBar : public GameImage {
public:
    static constexpr std::string_view ALLIES = "healthbar-allies";
    static constexpr std::string_view ENEMY = "healthbar-enemy";

    HealthBar();

    /// Full, and in the side's colour.
    void reset(data::Side side);
    /// A share of the full health; 0 hides the bar.
    void setHealth(double share);
    /// 0 is the full one.
    [[nodiscard]] int strip() const { return _strip; }

private:
    void showStrip(int strip);

    int _strip = 0;
};

/// Blinks over a unit while a launcher locks on, and stands still while a missile is on its way.
class LockPointer : public GameImage {
public:
    static constexpr std::string_view LOCKING = "locking";
    static constexpr std::string_view LOCKED = "locked";

    LockPointer() : GameImage(LOCKING) {}

    void follow(const world::Unit& unit);

private:
    bool _showsLocked = false;
};

/// Closes in on a unit that recon has marked. It waits a moment first, for the recon wave to arrive, and counts frames
/// of the display, so it also moves during a pause.
class SpotMarker : public GameImage {
public:
    static constexpr std::string_view INFANTRY = "marker-infantry";
    static constexpr std::string_view VEHICLE = "marker-vehicle";

    explicit SpotMarker(std::string_view animation);

    void show();
    void hide();

private:
    enum class Phase { Hidden, Closing, Resting };
    static constexpr int DELAY_FRAMES = 13;

    void step();

    double _restingScale;
    int _delayFrames = DELAY_FRAMES;
    Phase _phase = Phase::Hidden;
};

} // namespace view
