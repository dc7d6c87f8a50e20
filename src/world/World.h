#pragma once

#include "world/BattleContext.h"
#include "world/Events.h"
#include "world/TargetSearch.h"
#include "world/geom/Polygon.h"
#include "world/locations/Location.h"
#include "world/projectiles/Projectile.h"
#include "world/strikes/SupportStrike.h"
#include "world/waves/Triggers.h"
#include "world/waves/Wave.h"

#include <deque>

namespace world {

/// One battle: its units, shots, deploy locations, roads and waves, the player's money (`cache`) and lives (`guard`).
/// It advances them in a fixed order and reports by signals; it draws nothing, reads no files and shares nothing with
/// other worlds.
///
/// Listeners run in the middle of a step and may call back, but must not destroy the world.
class World {
public:
    /// The longest step that is measured on the context's clock.
    static constexpr double QUANTIZER_MAX_SECONDS = 0.05;
    static constexpr int FORCEWAVEBONUS = 100;

    explicit World(BattleContext context);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Removes the remaining units with the usual signals. Shots in flight vanish without any.
    ~World();

    /// Once the level has filled the world: the first wave starts waiting.
    void init();
    /// On the first frame: runs the start triggers.
    void enterGame() { _triggers.fireStart(); }
    /// One step. `gameSpeed` is the number of steps that the caller runs in each frame.
    void iteration(int gameSpeed, double deltaTime);

    // Context
    [[nodiscard]] const data::Tables& tables() const { return _context.tables; }
    [[nodiscard]] const data::BoughtSkills& skills() const { return _context.skills; }
    [[nodiscard]] int difficulty() const { return _context.difficulty; }
    [[nodiscard]] const UnitCodes& knownEnemies() const { return _context.knownEnemies; }
    [[nodiscard]] base::Random& random() { return _context.random; }

    // Units and shots
    void addUnit(std::shared_ptr<Unit> unit);
    /// The unit stays readable until the next step begins. One that is not in the world is left alone.
    void removeUnit(Unit& unit);
    /// In the order of their addition, the dying included.
    [[nodiscard]] const std::vector<std::shared_ptr<Unit>>& getUnits() const { return _units; }
    Projectile& addProjectile(std::unique_ptr<Projectile> projectile);
    /// Between steps it holds only shots in flight.
    [[nodiscard]] const std::vector<std::unique_ptr<Projectile>>& getProjectiles() const { return _projectiles; }
    [[nodiscard]] TargetSearch& search() { return _search; }
    /// How many units of a side have died.
    [[nodiscard]] int death(Side side) const { return _deaths[static_cast<std::size_t>(side)]; }

    // The field
    Location& addLocation(const Point3D& position, double rangeCoefficient);
    [[nodiscard]] const std::vector<std::unique_ptr<Location>>& getLocations() const { return _locations; }
    [[nodiscard]] UpgradeTree& upgradeTree() { return _upgradeTree; }
    void addBasePath(PathPtr road) { _basePaths.push_back(std::move(road)); }
    /// The centre lines of the roads.
    [[nodiscard]] const PathList& basePaths() const { return _basePaths; }
    /// Outside the bounds attackers do not shoot and nobody is shot at.
    void setBounds(Polygon bounds) { _bounds = std::move(bounds); }
    [[nodiscard]] bool targetInBounds(const Target& target) const;

    // Waves
    void addWave(Wave wave);
    /// Those not yet finished, the current one first.
    [[nodiscard]] const std::deque<Wave>& waves() const { return _waves; }
    /// Null when none is left.
    [[nodiscard]] Wave* currentWave() { return _waves.empty() ? nullptr : &_waves.front(); }
    [[nodiscard]] int wavesCount() const { return _wavesCount; }
    /// The number of waves that have started.
    [[nodiscard]] int currentWaveNumber() const { return _currentWaveNumber; }
    /// True while the current wave's start delay runs.
    [[nodiscard]] bool waitWave() const { return _waitWave; }
    [[nodiscard]] bool canForceWave() const { return !_gameOver && !_waves.empty() && _waves.front().canBeForced(); }
    /// Starts the waiting wave with the next step. Pays for the share of its delay that was skipped, except for the
    /// first wave, and lets strikes and locations catch up with the skipped time.
    bool forceWave();
    void setForceWaveBonus(int bonus) { _forceWaveBonus = bonus; }
    void registerTrigger(Trigger trigger) { _triggers.add(std::move(trigger)); }

    // The player's means
    [[nodiscard]] int cache() const { return _cache; }
    void setCache(int cache);
    void addCache(int amount) { setCache(base::toInt(static_cast<double>(_cache) + amount)); }
    /// What killing the unit pays now.
    [[nodiscard]] int killMoney(const Unit& unit) const;
    [[nodiscard]] int guard() const { return _guard; }
    /// Reaching 0 loses the battle.
    void setGuard(int guard);
    [[nodiscard]] int defaultguard() const { return _defaultGuard; }
    /// Sets the starting lives, raised by the player's skill.
    void setDefaultGuard(int guard);
    [[nodiscard]] SupportStrike& strike(StrikeKind kind) { return kind == StrikeKind::Air ? helper1 : helper2; }

    // The outcome
    /// Seconds of game time.
    [[nodiscard]] double elapsed() const { return _elapsed; }
    [[nodiscard]] bool isGameOver() const { return _gameOver; }
    /// 1 to 3 once the battle is won, else 0.
    [[nodiscard]] int stars() const { return _stars; }

    /// The air strike and the artillery strike.
    SupportStrike helper1;
    SupportStrike helper2;

    /// One of these two is sent, once.
    base::Signal<> win;
    base::Signal<> lose;
    base::Signal<> cacheChanged;
    base::Signal<> guardChanged;
    /// About once in each second of real play, whatever the game speed.
    base::Signal<> playSecond;

    /// A wave's start sends these three, in this order.
    base::Signal<> waveChanged;
    base::Signal<> waitWaveChanged;
    base::Signal<> started;
    /// With the skipped seconds.
    base::Signal<double> waveForced;

    /// The first sight of an enemy kind, just before its `unitAdd`.
    base::Signal<const data::UnitInfo&> newUnit;
    base::Signal<Unit&> unitAdd;
    base::Signal<Unit&> unitDeath;
    base::Signal<Unit&> unitRemove;
    base::Signal<> defenderDead;
    base::Signal<const KillRecord&> unitKill;
    /// Money was paid for a kill.
    base::Signal<int> money;
    /// A unit healed itself by this many hit points.
    base::Signal<double> heal;
    /// A repair began: who repairs whom.
    base::Signal<Unit&, Unit&> repair;
    /// A recon unit marked an enemy, which also counts toward the recon achievement.
    base::Signal<const Detection&> detect;
    base::Signal<Unit&, bool> manualAim;

    /// The shot is complete, but has not moved yet.
    base::Signal<Projectile&> projectileCreate;
    base::Signal<Projectile&> projectileRemove;

    /// The player deployed on an empty location.
    base::Signal<const LocationSituation&> build;
    base::Signal<const LocationSituation&> upgrade;
    /// With the refund.
    base::Signal<int, const LocationSituation&> sale;
    /// A location replaced its lost unit.
    base::Signal<> respawn;
    base::Signal<StrikeKind> strikeLaunched;

private:
    friend class Unit;

    [[nodiscard]] double measureStep();
    void countPlayTime(double realSeconds);
    void stepWaves(double deltaTime);
    void stepUnits(double deltaTime);
    void stepProjectiles(double deltaTime);
    void rechargeStrikes(double deltaTime);
    void onWaveStarted();
    void setWaitWave(bool waiting);
    void winBattle();
    void announceDeath(Unit& unit);

    BattleContext _context;
    double _elapsed = 0;
    double _lastClockTime = 0;
    double _playSecondLeft = 1;
    bool _gameOver = false;
    int _stars = 0;
    int _cache = 0;
    int _guard = 0;
    int _defaultGuard = 0;

    PathList _basePaths;
    std::optional<Polygon> _bounds;
    UpgradeTree _upgradeTree;
    std::vector<std::unique_ptr<Location>> _locations;

    std::deque<Wave> _waves;
    int _wavesCount = 0;
    int _currentWaveNumber = 0;
    int _forceWaveBonus = FORCEWAVEBONUS;
    bool _waitWave = false;
    TriggerPools _triggers{_elapsed};

    std::vector<std::shared_ptr<Unit>> _units;
    /// The units as they were when the unit phase began, so that the list may change under the loop.
    std::vector<Unit*> _stepping;
    /// Keeps removed units alive for the loops and callers that still point at them.
    std::vector<std::shared_ptr<Unit>> _removed;
    std::vector<std::unique_ptr<Projectile>> _projectiles;
    TargetSearch _search{_context.random};
    std::array<int, static_cast<std::size_t>(Side::Unknown) + 1> _deaths{};
};

} // namespace world
