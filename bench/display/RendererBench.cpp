/*
 * Times three kinds of frame on a display harness: thousands of moving sprites, a scene in which
 * nothing changes, and one picture that fills the window. Each benchmark builds its own harness
 * and draws before its timed loop, so the first draw stays out of the results. The sprite and
 * full-screen cases go through `drawFrame`, which waits for OpenGL, while the loop of the
 * unchanged scene only ticks and presents.
 */
#include "AllocationCounter.h"
#include "base/Random.h"
#include "display/scene/Image.h"
#include "support/DisplayHarness.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

using namespace display;

constexpr int WARM_UP_FRAMES = 3;

void drawFrame(support::DisplayHarness& harness) {
    harness.runtime().present();
    // Blocks until OpenGL has carried out its commands, so the timed loops include the drawing
    // itself and not just the queueing of it.
    glFinish();
}

/// `cpuMs` is the main thread's time outside OpenGL: moving the sprites, the tick, and filling the batches.
void movingSprites(benchmark::State& state) {
    support::DisplayHarness harness;
    const Texture atlas = Texture::fromBitmap({256, 256, 0xC0FFA040});
    base::Random random(1);
    for (int i = 0; i < state.range(0); ++i)
        harness.gpuTree()
            .add<Image>(atlas.region({i % 16 * 16.0, 0, 12, 12}))
            .setPosition(random.nextBetween(5, 780), random.nextBetween(5, 480));

    double stride = 1;
    const auto frame = [&] {
        const platform::SystemClock stopwatch;
        // Flips between -1 and 1, so every second frame brings the sprites back to where they
        // started and they never drift away, however many iterations run.
        stride = -stride;
        for (const auto& sprite : harness.gpuTree().children())
            sprite->setPosition(sprite->position() + Point{stride, stride});
        harness.runtime().tick();
        // Read before `drawFrame`, so that the wait in `glFinish` is left out; the batching time
        // is added from the render statistics.
        const double moving = stopwatch.now();
        drawFrame(harness);
        return moving + harness.stage().renderStats().batchingSeconds;
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        frame();

    double seconds = 0;
    // Taken after the warm-up frames, whose allocations therefore don't count.
    const std::size_t allocationsBefore = bench::allocationCount();
    for ([[maybe_unused]] auto iteration : state)
        seconds += frame();
    const auto allocations = static_cast<double>(bench::allocationCount() - allocationsBefore);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["cpuMs"] = {seconds * 1000, benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = harness.stage().renderStats().drawCalls;
}

void unchangedScene(benchmark::State& state) {
    support::DisplayHarness harness;
    harness.vectorTree().add<Image>(Texture::fromBitmap({800, 500, 0xFF405060}));
    drawFrame(harness);
    double framesDrawn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        harness.runtime().tick();
        framesDrawn += harness.runtime().present() ? 1 : 0;
    }
    state.counters["framesDrawn"] = framesDrawn;
}

/// What filling the window once costs, in each of the ways that the renderer has.
void fullScreenLayer(benchmark::State& state, std::uint32_t argb, bool cached) {
    support::DisplayHarness harness;
    // 1600x1000 pixels at scale 2 cover 800x500 units.
    auto& picture = harness.gpuTree().add<Image>(Texture::fromBitmap({1600, 1000, argb}, {.scale = 2}));
    picture.setCacheAsBitmap(cached, {.opaque = true});
    drawFrame(harness);
    for ([[maybe_unused]] auto iteration : state) {
        // Nothing in the scene changes between iterations, so each one has to ask for a render.
        harness.stage().requestRender();
        drawFrame(harness);
    }
}

BENCHMARK(movingSprites)->Arg(5000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(unchangedScene)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fullScreenLayer, blended, 0xC0405060, false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(fullScreenLayer, opaque, 0xFF405060, false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(fullScreenLayer, cached, 0xFF405060, true)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
