#pragma once

#include "display/scene/Container.h"
#include "view/animations/SpriteSheetClip.h"
#include "world/geom/Point3D.h"

#include <functional>

namespace view {

/// Where a strike will fall. It pulses on the application's clock, but only play uses up its time, so a strike ordered
/// during a pause stays marked.
class StrikeZone : public SpriteSheetClip {
public:
    static constexpr std::string_view ANIMATION = "rocket-zone";

    StrikeZone();

    /// `phase` shifts its pulse, in seconds.
    void restart(const world::Point3D& point, double showSeconds, double phase);
    /// Counts one frame of play. True when its time is up.
    bool countDown();

private:
    void pulse();

    double _secondsLeft = 0;
};

/// A picture of the battlefield atlas that lies flat on the ground and turns about its middle.
class GroundDisc : public display::Container {
protected:
    GroundDisc(std::string_view region, const world::Point3D& centre);

    display::Image& _image;
};

/// Points out a place at the start of a battle, then fades and removes itself.
class BasePoint : public GroundDisc {
public:
    static constexpr std::string_view REGION = "basepoint";

    BasePoint(const world::Point3D& centre, std::function<double()> battleTime);

private:
    void animate(double elapsed);
};

/// The reach of the unit at a deploy location.
class Circle3D : public GroundDisc {
public:
    static constexpr std::string_view REGION = "circle-green";

    /// `radius` is in world units. The rim moves at the same pace whatever the radius.
    Circle3D(const world::Point3D& centre, double radius, double speed);

    void growIn();
};

} // namespace view
