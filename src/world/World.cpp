/*
 * Advances a battle step by step and keeps its money, lives and outcome. A step releases units
 * from the front wave, then moves units, shots and locations, and ends with the triggers and
 * strikes. Listeners can add or remove objects in the middle of this, so the unit and shot loops
 * work from the count at their start. Winning and losing share the _gameOver latch: whichever sets
 * it first decides the battle, and later steps do nothing.
 */
#include "world/World.h"

#include <algorithm>

namespace world {

namespace {

/// The shares of the starting lives that must be exceeded.
constexpr double THREE_STARS_SHARE = 0.75;
constexpr double TWO_STARS_SHARE = 0.4;

} // namespace

// Members are initialised in the order of their declaration, so _context must stay ahead of
// _upgradeTree and _search, which are built from it.
World::World(BattleContext context) : _context(std::move(context)), _upgradeTree(_context.tables, _context.skills) {}

World::~World() {
    // Weapons share their targets, so units that aim at each other would otherwise keep each other alive.
    while (!_units.empty())
        removeUnit(*_units.back());
}

void World::init() {
    if (_context.clock)
        _lastClockTime = _context.clock();
    setWaitWave(true);
}

void World::iteration(int gameSpeed, double deltaTime) {
    if (_gameOver)
        return;
    // The negated test also catches NaN, which a plain comparison with <= would let through.
    if (!(deltaTime > 0))
        deltaTime = measureStep();
    if (!(deltaTime > 0))
        return;
    _removed.clear();
    _elapsed += deltaTime;
    // At game speed 3, three steps of 0.02 seconds make up one frame and count as 0.02 seconds of
    // real time.
    countPlayTime(deltaTime / std::max(gameSpeed, 1));

    stepWaves(deltaTime);
    // Taken before the units move. The attackers' list includes the dying, so victory waits until
    // the last of them is removed. The units still get this step, and a defeat during it takes
    // precedence.
    const bool fieldIsClear = _waves.empty() && _search.unitsOf(Side::Attacker).empty();
    stepUnits(deltaTime);
    if (fieldIsClear && !_gameOver) {
        winBattle();
        return;
    }
    stepProjectiles(deltaTime);
    for (auto location = _locations.rbegin(); location != _locations.rend(); ++location)
        (*location)->iteration(deltaTime);
    _triggers.fireDue();
    rechargeStrikes(deltaTime);
}

double World::measureStep() {
    if (!_context.clock)
        return 0;
    const double now = _context.clock();
    // A pause of 3 seconds counts as 0.05. A clock that runs backward gives a negative length,
    // which iteration skips.
    return std::min(now - std::exchange(_lastClockTime, now), QUANTIZER_MAX_SECONDS);
}

void World::countPlayTime(double realSeconds) {
    _playSecondLeft -= realSeconds;
    if (_playSecondLeft < 0) {
        _playSecondLeft = 1;
        playSecond.emit();
    }
}

void World::stepWaves(double deltaTime) {
    if (_waves.empty())
        return;
    Wave& wave = _waves.front();
    for (auto& unit : wave.getNext(*this, deltaTime))
        addUnit(std::move(unit));
    if (!wave.isEmpty())
        return;
    // A wave with no units left to send can still be active. It then stays at the front and holds
    // back the next one.
    if (wave.isActive()) {
        wave.wait(deltaTime);
        return;
    }
    // This destroys the wave, so the reference to it must not be used below.
    _waves.pop_front();
    if (!_waves.empty()) {
        setWaitWave(true);
        _triggers.fireWaveDeclared(_currentWaveNumber + 1);
    }
}

void World::stepUnits(double deltaTime) {
    _stepping.resize(_units.size());
    std::ranges::transform(_units, _stepping.begin(), &std::shared_ptr<Unit>::get);
    // Goes by index because addUnit may reallocate _stepping during the loop. A unit removed in
    // this phase is still a valid pointer, held by _removed, and is passed over; one added now
    // waits for the next step.
    for (std::size_t i = _stepping.size(); i-- > 0 && !_gameOver;)
        if (Unit& unit = *_stepping[i]; unit.isInWorld())
            unit.iteration(deltaTime);
}

void World::stepProjectiles(double deltaTime) {
    // A shot added during the loop lies beyond the starting index and first moves in the next
    // step. Spent shots are erased afterwards, so that no index shifts under the loop.
    for (std::size_t i = _projectiles.size(); i-- > 0;)
        _projectiles[i]->iteration(deltaTime);
    std::erase_if(_projectiles, [](const auto& projectile) { return projectile->isSpent(); });
}

void World::rechargeStrikes(double deltaTime) {
    helper1.recharge(deltaTime);
    helper2.recharge(deltaTime);
}

void World::winBattle() {
    const double share = _defaultGuard > 0 ? static_cast<double>(_guard) / _defaultGuard : 0;
    // Both limits are strict: of 20 lives, 16 left give three stars, 15 give two and 8 give one.
    _stars = 1 + (share > TWO_STARS_SHARE) + (share > THREE_STARS_SHARE);
    _gameOver = true;
    win.emit();
}

void World::addUnit(std::shared_ptr<Unit> unit) {
    Unit& added = *_units.emplace_back(std::move(unit));
    added._inWorld = true;
    _search.add(added);
    // Room is made now, so that a step in which units only leave allocates nothing.
    _stepping.reserve(_units.capacity());
    _removed.reserve(_units.capacity());

    const bool isEnemy = added.side() != Side::Defender && added.side() != Side::Civil;
    // The insertion succeeds just once for each code, which makes the announcement unique.
    if (isEnemy && !_context.testLevel && _context.knownEnemies.insert(added.code()).second)
        newUnit.emit(added.info());
    unitAdd.emit(added);
}

void World::removeUnit(Unit& unit) {
    // The flag is cleared first, so a second call does nothing, even one from a unitRemove
    // listener.
    if (!std::exchange(unit._inWorld, false))
        return;
    unitRemove.emit(unit);
    // Searched for after the signal, since a listener may have changed the list. Ownership then
    // moves to _removed, which keeps the reference valid for the calls below.
    const auto place = std::ranges::find(_units, &unit, &std::shared_ptr<Unit>::get);
    _removed.push_back(std::move(*place));
    _units.erase(place);
    _search.remove(unit);
    unit.free();
}

void World::announceDeath(Unit& unit) {
    // Counted before the signals, so listeners read the new total. The unit stays in the world
    // until removeUnit.
    ++_deaths[static_cast<std::size_t>(unit.side())];
    unitDeath.emit(unit);
    unit.death.emit();
    if (unit.side() == Side::Defender)
        defenderDead.emit();
}

Projectile& World::addProjectile(std::unique_ptr<Projectile> projectile) {
    Projectile& added = *_projectiles.emplace_back(std::move(projectile));
    projectileCreate.emit(added);
    return added;
}

Location& World::addLocation(const Point3D& position, double rangeCoefficient) {
    const int index = static_cast<int>(_locations.size());
    return *_locations.emplace_back(std::make_unique<Location>(*this, index, position, rangeCoefficient));
}

bool World::targetInBounds(const Target& target) const {
    return !_bounds || _bounds->insidePolygon(target.position().x, target.position().y);
}

void World::addWave(Wave wave) {
    Wave& added = _waves.emplace_back(std::move(wave));
    ++_wavesCount;
    added.started.connect([this] { onWaveStarted(); }).release();
    added.newGroup
        .connect([this](int group, bool first) { _triggers.fireGroupStart(_currentWaveNumber, group, first); })
        .release();
}

void World::onWaveStarted() {
    // Raised first, so that listeners and the group triggers see the number of the wave that has
    // just started.
    ++_currentWaveNumber;
    waveChanged.emit();
    setWaitWave(false);
    started.emit();
}

void World::setWaitWave(bool waiting) {
    if (std::exchange(_waitWave, waiting) != waiting)
        waitWaveChanged.emit();
}

bool World::forceWave() {
    if (!canForceWave())
        return false;
    Wave& wave = _waves.front();
    const double skipped = wave.force();
    // With a progress of 0.25 and a bonus of 100 this pays 75.
    if (_currentWaveNumber > 0)
        addCache(base::roundHalfUp((1 - wave.progress()) * _forceWaveBonus));
    rechargeStrikes(skipped);
    for (const auto& location : _locations)
        location->skipTime(skipped);
    waveForced.emit(skipped);
    return true;
}

void World::setCache(int cache) {
    if (std::exchange(_cache, cache) != cache)
        cacheChanged.emit();
}

int World::killMoney(const Unit& unit) const {
    return base::roundHalfUp(unit.bonus() * skills().factor(data::Skill::Bonus, data::NET_GENERAL));
}

void World::setGuard(int guard) {
    guard = std::max(guard, 0);
    if (std::exchange(_guard, guard) != guard)
        guardChanged.emit();
    // Reads the member again after the signal, so a listener that restores lives averts the
    // defeat. The latch stops a second loss, or a loss after a win.
    if (_guard == 0 && !std::exchange(_gameOver, true))
        lose.emit();
}

void World::setDefaultGuard(int guard) {
    _defaultGuard = base::roundHalfUp(guard * skills().factor(data::Skill::Guard, data::NET_GENERAL));
    setGuard(_defaultGuard);
}

} // namespace world
