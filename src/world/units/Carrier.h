#pragma once

#include "data/tables/UnitInfo.h"
#include "world/paths/IPath.h"

namespace world {

class Unit;

/// The part of a transport that stops now and then to put passengers on the lanes beside it.
class Carrier {
public:
    Carrier(const data::SpawnInfo& info, std::shared_ptr<const PathList> lanes);

    void iteration(Unit& vehicle, double deltaTime);

    [[nodiscard]] int passengers() const { return _passengers; }
    /// What those still aboard add to the money for the kill.
    [[nodiscard]] int bonus() const { return _passengers * _info.unit->bonus; }
    [[nodiscard]] bool isUnloading() const { return _dropsLeft > 0; }

private:
    void travel(Unit& vehicle);
    void unload(Unit& vehicle);

    const data::SpawnInfo& _info;
    std::shared_ptr<const PathList> _lanes;
    int _passengers;
    int _dropsLeft = 0; ///< at this stop
    double _clock = 0;
    bool _alarmed = false;
};

} // namespace world
