/*
 * Mends one damaged friend at a time, as a cycle of states: Ready looks for a patient, Repairing
 * spends the pool on it, Finished lets both units go, and Refilling tops the pool up before the
 * next search. The patient is a bare pointer, so the handlers for death and removal must clear it
 * before it can dangle.
 */
#include "world/specialskills/RepairTech.h"

#include "world/World.h"

namespace world {

namespace {

constexpr double REPAIR_POINTS_PER_SECOND = 100;
// An empty pool takes 20 seconds to fill, while a full one is spent in a single second of repair.
constexpr double REFILL_POINTS_PER_SECOND = 5;
constexpr double SEARCH_SECONDS = 0.5;
constexpr double DAMAGED_SHARE = 0.9;
constexpr double ARMOR_WEIGHT = 10000;

/// Heavy armour comes before heavy damage.
int urgency(const Unit& unit) {
    const double missing = std::trunc(std::round(unit.maxHealth()) - unit.health());
    // With armour 1 and 10 points missing the result is 10010, far ahead of armour 0 with 500
    // missing.
    return base::toInt(unit.armor() * unit.armor() * ARMOR_WEIGHT + missing);
}

} // namespace

RepairTech::RepairTech(Unit& owner) : _owner(owner) {
    // The handler captures `this` and so must not outlive the skill; its connections are kept in a
    // member.
    const auto onGone = [this](const Unit& unit) {
        if (_patient && (&unit == _patient || &unit == &_owner)) {
            release();
            _state = State::Finished;
        }
    };
    _connections += owner.world().unitDeath.connect(onGone);
    _connections += owner.world().unitRemove.connect(onGone);
}

void RepairTech::iteration(double deltaTime) {
    switch (_state) {
    case State::Refilling:
        _points += deltaTime * REFILL_POINTS_PER_SECOND;
        if (_points > POOL_POINTS) {
            _points = POOL_POINTS;
            _state = State::Ready;
        }
        break;
    case State::Ready:
        _searchClock += deltaTime;
        if (_searchClock >= SEARCH_SECONDS) {
            _searchClock = 0;
            tryRepair();
        }
        break;
    case State::Repairing: repair(deltaTime); break;
    case State::Finished:
        // Does nothing when the handler for death or removal has already let the pair go.
        release();
        _state = State::Refilling;
        break;
    }
}

void RepairTech::tryRepair() {
    World& world = _owner.world();
    for (Unit* unit :
         world.search().searchTargets({.from = _owner.position(), .range = RANGE, .side = _owner.side()})) {
        const bool needsRepair = unit != &_owner && unit->health() <= DAMAGED_SHARE * unit->maxHealth();
        // Of equally urgent units the one found last wins.
        if (needsRepair && (!_patient || urgency(*unit) >= urgency(*_patient)))
            _patient = unit;
    }
    if (!_patient)
        return;
    _state = State::Repairing;
    _owner.holdForRepair();
    _patient->holdForRepair();
    world.repair.emit(_owner, *_patient);
}

void RepairTech::repair(double deltaTime) {
    const double points = deltaTime * REPAIR_POINTS_PER_SECOND;
    // The patient gets no more than the pool holds: with 3 points left and a step worth 5, it
    // gains 3 and the pool drops to -2, which ends the repair.
    const double health = _patient->health() + std::min(points, _points);
    _points -= points;
    if (_points <= 0 || health >= _patient->maxHealth())
        _state = State::Finished;
    _patient->setHealth(health);
}

void RepairTech::release() {
    // The pointer is cleared first, so each hold is released once however often this is called.
    if (Unit* const patient = std::exchange(_patient, nullptr)) {
        patient->releaseFromRepair();
        _owner.releaseFromRepair();
    }
}

} // namespace world
