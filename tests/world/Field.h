#pragma once

#include "support/headless/TestTables.h"
#include "world/Factory.h"
#include "world/World.h"
#include "world/paths/Path.h"

#include <gmock/gmock.h>

namespace world {

inline constexpr double STEP = 1.0 / 60;

inline PathPtr straightRoad(const Point3D& from, const Point3D& to) {
    return std::make_shared<Path>(Path(from).addSegment(Line{to}));
}

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return arg.distanceCubicTo(point) <= tolerance;
}

inline auto isAt(double x, double y, double z = 0, double tolerance = 1e-9) {
    return IsNear(Point3D{x, y, z}, tolerance);
}

/// A world on the test tables, with 20 lives and 500 money, and short ways to fill and run it.
class Field {
public:
    struct Options {
        std::vector<std::pair<std::string, int>> skills;
        int difficulty = data::DIFFICULTY_NORMAL;
        /// A wave that never comes keeps an empty field from being won.
        bool endless = true;
    };

    Field() : Field(Options{}) {}
    explicit Field(const Options& options) : world(contextOf(options)) {
        world.setDefaultGuard(20);
        world.setCache(500);
        if (options.endless)
            addWave(1e9, {group("Walker", 1)});
    }

    std::shared_ptr<Unit> put(std::string_view code, const Point3D& point = {}, std::optional<Side> side = {}) {
        auto unit = Factory::CreateUnit(world, world.tables().getUnitInfo(code), point, side);
        world.addUnit(unit);
        return unit;
    }

    std::shared_ptr<Unit> send(std::string_view code, PathPtr path, double distance = 0) {
        auto unit = put(code);
        unit->setPath(std::move(path), distance);
        unit->moveByPath(0);
        return unit;
    }

    /// A defender at the origin that has this weapon and no target yet.
    Weapon& arm(std::string_view weapon) { return put("Guard")->addWeapon(world.tables().getWeaponInfo(weapon)); }

    [[nodiscard]] WaveGroup group(std::string_view code, int count, double interval = 1, double delay = 0) const {
        return {&world.tables().getUnitInfo(code), road, count, interval, delay};
    }

    void addWave(double delay, const std::vector<WaveGroup>& groups, double postwave = 0) {
        Wave wave(delay, postwave);
        for (const WaveGroup& each : groups)
            wave.add(each);
        world.addWave(std::move(wave));
    }

    void run(double seconds) {
        for (long steps = std::lround(seconds / STEP); steps > 0; --steps)
            world.iteration(1, STEP);
    }

    /// The seconds that it took; fails the test after two minutes of game time.
    template <typename Condition>
    double runUntil(Condition holds) {
        int steps = 0;
        for (; !holds() && steps * STEP < 120; ++steps)
            world.iteration(1, STEP);
        EXPECT_TRUE(holds());
        return steps * STEP;
    }

    /// The game times at which the signal is sent from now on.
    template <typename... Args>
    const std::vector<double>& timesOf(base::Signal<Args...>& signal) {
        auto& times = _times.emplace_back();
        connections += signal.connect([this, &times] { times.push_back(world.elapsed()); });
        return times;
    }

    World world;
    PathPtr road = straightRoad({0, 0, 0}, {1000, 0, 0});
    base::Connections connections;

private:
    static BattleContext contextOf(const Options& options) {
        BattleContext context{.tables = support::testTables(), .difficulty = options.difficulty};
        for (const auto& [name, net] : options.skills)
            context.skills.add(*context.tables.findSkill(name, net));
        return context;
    }

    std::deque<std::vector<double>> _times;
};

/// Within a few steps of a moment.
inline auto about(double seconds) {
    return testing::DoubleNear(seconds, 4.5 * STEP);
}

} // namespace world
