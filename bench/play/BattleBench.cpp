#include "AllocationCounter.h"
#include "app/launcher/GameLauncher.h"
#include "game/Game.h"
#include "media/pictures/TexturesAsset.h"
#include "progress/Settings.h"
#include "support/game/LateBattle.h"
#include "view/View.h"
#include "world/World.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <fstream>

namespace {

constexpr int VIPER = 0;
constexpr int MAGNET = 1;
constexpr int LEVEL_IN_SETTING_A = 11;
constexpr int LEVEL_IN_SETTING_B = 15;
constexpr double LATE_SECONDS = 900;
constexpr double FRAME_SECONDS = 1.0 / display::Stage::FRAME_RATE;
constexpr int WARM_UP_FRAMES = 30;
constexpr int MEASURED_FRAMES = 600;
/// Every line, so that bullets, rockets and recon waves are all in the air, and too weak to keep the roads clear.
constexpr std::array DEFENCE = {110, 210, 120, 100, 310, 200};

/// A survival level at 1280x800 with the whole interface, late in the battle, at triple speed.
class LateBattle : public support::GameHarness {
public:
    explicit LateBattle(int challenge) { support::playLateBattle(*this, challenge, DEFENCE, LATE_SECONDS); }

    void tickFrame() {
        clock().advance(FRAME_SECONDS);
        runtime().tick();
    }

    void draw() {
        runtime().present();
        glFinish();
    }

    /// How often the view allocates in a frame, apart from starting sounds and answering the world's events.
    double steadyViewAllocations() {
        progress::Settings::getInstance().setSfx(false);
        std::size_t count = 0;
        const auto counted = [&](auto work) {
            const std::size_t before = bench::allocationCount();
            work();
            count += bench::allocationCount() - before;
        };
        view::View& view = game().view();
        for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
            counted([&] { view.prepare(); });
            game().world().iteration(1, FRAME_SECONDS);
            counted([&] { view.iteration(FRAME_SECONDS); });
            counted([&] { view.render(); });
        }
        return static_cast<double>(count) / MEASURED_FRAMES;
    }
};

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// `cpu` is the main thread's time outside OpenGL: the steps of the world, the view, the interface and the batching.
/// A frame allocates when a unit, a shot, a sound or a text comes into being, and not otherwise.
void lateBattle(benchmark::State& state, int challenge, double zoom) {
    LateBattle battle(challenge);
    LateBattle::game().view().camera().zoom(zoom);
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        battle.tickFrame();
        battle.draw();
    }

    std::vector<double> frameMs, cpuMs, drawCalls, allocations;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t allocationsBefore = bench::allocationCount();
        const platform::SystemClock stopwatch;
        battle.tickFrame();
        const double stepping = stopwatch.now();
        battle.draw();
        const double whole = stopwatch.now();
        allocations.push_back(static_cast<double>(bench::allocationCount() - allocationsBefore));
        frameMs.push_back(whole * 1000);
        cpuMs.push_back((stepping + battle.stage().renderStats().batchingSeconds) * 1000);
        drawCalls.push_back(battle.stage().renderStats().drawCalls);
    }
    state.counters["frameMs50"] = percentile(frameMs, 0.5);
    state.counters["frameMs99"] = percentile(frameMs, 0.99);
    state.counters["cpuMs50"] = percentile(cpuMs, 0.5);
    state.counters["cpuMs99"] = percentile(cpuMs, 0.99);
    state.counters["drawCallsMax"] = percentile(drawCalls, 1);
    state.counters["allocations50"] = percentile(allocations, 0.5);
    state.counters["units"] = static_cast<double>(LateBattle::game().world().getUnits().size());
    state.counters["steadyViewAllocations"] = battle.steadyViewAllocations();
}

/// Wheels in by a notch every other frame to about 1.9, rests, wheels out to 1 and rests again; three times over.
/// `frameMsMax` is the worst frame, which is where a zoom settles and the flattened map is drawn at its new scale.
void zoomSettling(benchmark::State& state) {
    constexpr double NOTCH = 1.1;
    constexpr int NOTCHES = 7;
    constexpr int FRAMES_PER_NOTCH = 2;
    constexpr int RESTING_FRAMES = 60;
    constexpr int CYCLES = 3;
    constexpr platform::ZoomInput MIDDLE_OF_WINDOW{.x = 640, .y = 400};
    LateBattle battle(MAGNET);
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        battle.tickFrame();
        battle.draw();
    }

    std::vector<double> frameMs;
    const auto frame = [&](double factor) {
        const platform::SystemClock stopwatch;
        if (factor != 1)
            battle.runtime().dispatch(platform::ZoomInput{factor, MIDDLE_OF_WINDOW.x, MIDDLE_OF_WINDOW.y});
        battle.tickFrame();
        battle.draw();
        frameMs.push_back(stopwatch.now() * 1000);
    };
    for ([[maybe_unused]] auto iteration : state)
        for (int cycle = 0; cycle < CYCLES; ++cycle)
            for (const double factor : {NOTCH, 1 / NOTCH}) {
                for (int notch = 0; notch < NOTCHES * FRAMES_PER_NOTCH; ++notch)
                    frame(notch % FRAMES_PER_NOTCH == 0 ? factor : 1);
                for (int rest = 0; rest < RESTING_FRAMES; ++rest)
                    frame(1);
            }
    state.counters["frameMs50"] = percentile(frameMs, 0.5);
    state.counters["frameMs99"] = percentile(frameMs, 0.99);
    state.counters["frameMsMax"] = percentile(frameMs, 1);
}

double residentMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

/// The memory at each quarter of an hour. Every frame is stepped, and one in a hundred is drawn.
void hourOfBattle(benchmark::State& state) {
    constexpr int FRAMES_PER_DRAWING = 100;
    LateBattle battle(MAGNET);
    const world::World& world = LateBattle::game().world();
    for ([[maybe_unused]] auto iteration : state)
        for (const int minutes : {15, 30, 45, 60}) {
            do {
                for (int frame = 0; frame < FRAMES_PER_DRAWING; ++frame)
                    battle.tickFrame();
                battle.draw();
            } while (world.elapsed() < minutes * 60 && !world.isGameOver());
            state.counters[fmt::format("MiBAtMinute{}", minutes)] = residentMebibytes();
        }
    state.counters["gameSeconds"] = world.elapsed();
}

/// From the request to the first drawn frame of a level that was never played, so that its paths are baked too.
void firstLaunch(benchmark::State& state, int level, media::Atlas setting) {
    support::GameHarness harness;
    harness.openMap();
    progress::initialGamestate request;
    request.levelnumber = level;
    // What the menus and the briefing do while the player reads them. The menus' last step loads a setting.
    auto& textures = media::TexturesAsset::getInstance();
    if (!harness.waitFor([&] { return textures.currentSetting().has_value(); }))
        state.SkipWithError("The battles' atlases were never loaded");
    textures.prefetchSetting(setting);
    if (!harness.waitFor([&] { return textures.prefetched(); }))
        state.SkipWithError("The terrain was never decoded");
    for ([[maybe_unused]] auto iteration : state) {
        harness.application().gameLauncher().startLevel(request);
        harness.runtime().tick();
        harness.runtime().present();
        glFinish();
    }
}

void once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

void measured(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

// First, while the process holds nothing of another battle.
BENCHMARK(hourOfBattle)->Apply(once);
BENCHMARK_CAPTURE(firstLaunch, sameSetting, LEVEL_IN_SETTING_A, media::Atlas::SettingA)->Apply(once);
BENCHMARK_CAPTURE(firstLaunch, otherSetting, LEVEL_IN_SETTING_B, media::Atlas::SettingB)->Apply(once);
BENCHMARK_CAPTURE(lateBattle, magnet, MAGNET, 1)->Apply(measured);
BENCHMARK_CAPTURE(lateBattle, magnetZoomed, MAGNET, 2)->Apply(measured);
BENCHMARK_CAPTURE(lateBattle, viper, VIPER, 1)->Apply(measured);
BENCHMARK(zoomSettling)->Apply(once);

} // namespace
