#pragma once

#include "view/particles/Plume.h"
#include "view/units/VehicleLook.h"

namespace view {

/// What a vehicle leaves in the air: dust while it drives, smoke while it is damaged, an aircraft's trail.
class Exhaust {
public:
    /// The look must outlive it.
    Exhaust(const VehicleLook& look, ParticleSystemsPool& particles) : _look(look), _particles(particles) {}

    void start();
    void follow(const world::Unit& unit);
    void stop();

private:
    void followWithDust(const world::Unit& unit);
    void followWithTrail(const world::Unit& unit);
    void followWithSmoke(const world::Unit& unit, const Smoke& smoke);

    const VehicleLook& _look;
    ParticleSystemsPool& _particles;
    Plume _dust;
    Plume _trail;
    Plume _smoke;
};

} // namespace view
