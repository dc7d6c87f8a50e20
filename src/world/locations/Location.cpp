/*
 * Runs one slot through its cycle of deployment, upgrade, loss, replacement and sale. upgradeSkill
 * takes every paid change: it removes the old unit, deploys the new one, books the refund, emits
 * the signals and moves the money last. When a unit dies, its death signal makes the slot forget
 * it while the item stays, and iteration then fills the ready share until the same item is
 * deployed again without a price.
 */
#include "world/locations/Location.h"

#include "world/Factory.h"
#include "world/World.h"

#include <algorithm>

namespace world {

namespace {

using data::Skill;

constexpr double REFUND_SHARE = 0.9;

} // namespace

Location::Location(World& world, int index, const Point3D& position, double rangeCoefficient)
    : _world(world), _index(index), _position(position), _rangeCoefficient(rangeCoefficient) {}

int Location::getCost(int skill) const {
    // A sale has a negative price, so upgradeSkill can book it with the same addCache(-price) that
    // charges a purchase.
    return skill == data::NO_ITEM ? -_refund : _world.tables().getLocationInfo(skill).cost;
}

double Location::getRangeBySkill(int skill) const {
    if (skill == data::NO_ITEM)
        return 0;
    const data::UnitInfo& unit = *_world.tables().getLocationInfo(skill).unit;
    const double bought = unit.net == data::lineOf(skill) ? _world.skills().factor(Skill::Range, unit.net) : 1;
    // The unit must have at least one weapon, because front() on an empty list is undefined.
    return unit.weapons.front()->range * _rangeCoefficient * bought;
}

Rank Location::getMaxUpgradeRank() const {
    return _world.upgradeTree().getMaxUpgradeRank(skill(), _world.cache());
}

LocationSituation Location::getLocationSituation(int newSkill) const {
    return {.skillold = skill(),
            .newskill = newSkill,
            .elapsed = _world.elapsed(),
            .wavenumber = _world.currentWaveNumber(),
            .money = _world.cache(),
            .locationIndex = _index};
}

void Location::upgradeSkill(int skill) {
    if (skill == this->skill())
        return;
    const data::LocationInfo* const item = skill == data::NO_ITEM ? nullptr : &_world.tables().getLocationInfo(skill);
    // Price and situation are read before anything changes: both depend on the present item,
    // refund or money, and a lookup that throws here leaves the old unit standing.
    const int price = getCost(skill);
    const LocationSituation situation = getLocationSituation(skill);

    removeUnit();
    if (item) {
        deploy(*item);
        const double moneyBack = base::toInt(_world.skills().value(Skill::MoneyBack, data::NET_GENERAL));
        // The refund builds up over all purchases in the slot. Without a bonus, prices of 100 and
        // then 200 make it 90 and then 270; a bonus of 10 raises the share from 0.9 to 0.99.
        _refund = base::toInt(_refund + REFUND_SHARE * (1 + moneyBack / 100) * price);
        // The old item is still stored here, so a first deployment into an empty slot emits no
        // upgrade.
        if (_item)
            _world.upgrade.emit(situation);
    } else if (const int refund = std::exchange(_refund, 0); refund != 0) {
        _world.sale.emit(refund, situation);
    }
    _item = item;
    skillChanged.emit();
    _world.addCache(-price);
}

void Location::deploy(const data::LocationInfo& item) {
    const data::BoughtSkills& skills = _world.skills();
    const int net = item.unit->net;
    _unit = Factory::CreateUnit(_world, *item.unit, _position, Side::Defender);
    _unit->setDefaultHealth(_unit->health() * skills.factor(Skill::Hp, net));
    _unit->scaleCuringFactor(skills.factor(Skill::Replenish, net));
    _unit->addArmor(skills.value(Skill::Armor, net));
    for (const auto& weapon : _unit->getWeapons())
        weapon->scaleRange(_rangeCoefficient);
    _unit->setLocation(this);
    _world.addUnit(_unit);

    _unitConnections += _unit->healthChanged.connect([this] { unitHealthChanged.emit(); });
    _unitConnections += _unit->death.connect([this] { forgetUnit(); });
    unitHealthChanged.emit();
    // Starts the share at zero, so that the wait after the next loss begins from nothing.
    setReady(0);
}

void Location::removeUnit() {
    if (_unit)
        _world.removeUnit(*_unit);
    forgetUnit();
}

void Location::forgetUnit() {
    _unitConnections.clear();
    _unit.reset();
}

void Location::awaitReplacement(double deltaTime) {
    const double seconds = _item->spawnTime * _world.skills().factor(Skill::SpawnTime, _item->unit->net);
    // The share grows by the part of the spawn time that has passed: 2 seconds out of 8 add 0.25.
    // A spawn time of zero completes it at once instead of dividing by zero.
    setReady(seconds > 0 ? _ready + deltaTime / seconds : 1);
    // Handlers of readyChanged run inside setReady and may have sold or refilled the slot, so item
    // and unit are checked again.
    if (_ready < 1 || !_item || _unit)
        return;
    deploy(*_item);
    _world.respawn.emit();
}

void Location::skipTime(double seconds) {
    iteration(seconds);
    if (_unit)
        _unit->heal(0, seconds);
}

void Location::setReady(double ready) {
    const auto levelOf = [](double share) { return base::toInt(share * READY_QUANTIZER); };
    const double before = std::exchange(_ready, std::clamp(ready, 0.0, 1.0));
    // Compares whole levels, so small steps stay silent: 0.50 to 0.51 remains at level 10, while
    // 0.50 to 0.60 goes from 10 to 12 and emits once.
    if (levelOf(before) != levelOf(_ready))
        readyChanged.emit();
}

} // namespace world
