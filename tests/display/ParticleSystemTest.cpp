/*
 * Drives particle systems by calling advanceTime directly, and checks how many particles live,
 * when the system completes and what trail a moving emitter draws.
 */
#include "display/particles/ParticleSystem.h"

#include "display/DisplayTest.h"

namespace display {
namespace {

using ParticleSystemTest = DisplayTest;

TEST_F(ParticleSystemTest, EachEmitterKeepsItsShareAliveAndTheLastParticleCompletesIt) {
    auto& smoke = root.add<ParticleSystem>(plainTexture(WHITE), ParticleConfig{.maxNumParticles = 20, .lifespan = 2});
    smoke.listen(smoke.complete, note("complete"));
    const auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i)
            smoke.advanceTime(0.05);
    };
    ParticleEmitter stopping;
    auto dying = std::make_unique<ParticleEmitter>();
    for (ParticleEmitter* emitter : {&stopping, dying.get()}) {
        emitter->start();
        smoke.addEmitter(*emitter);
    }
    // Five seconds, well past the lifespan of 2, so each emitter has filled its own share of 20.
    run(100);
    EXPECT_NEAR(static_cast<double>(smoke.numParticles()), 40, 2);

    stopping.stop();
    // An emitter may be destroyed while it is attached; its particles live on.
    dying.reset();
    run(30);
    EXPECT_EQ(heard, "");
    // 1.5 s were not enough for the last particles, 2.05 s are.
    run(11);
    EXPECT_TRUE(heard.starts_with("complete"));
    root.detach(smoke).reset();
}

TEST_F(ParticleSystemTest, AFastEmitterLeavesAnUnbrokenTrailThatFades) {
    auto& trail = root.add<ParticleSystem>(plainTexture(WHITE),
                                           ParticleConfig{.maxNumParticles = 20, .startSize = 10, .endSize = 10});
    ParticleEmitter rocket;
    rocket.start();
    rocket.setPosition({0, 50});
    trail.addEmitter(rocket);
    // Fixes the starting point, so that the next advance spreads particles along the whole jump.
    trail.advanceTime(1e-6);
    rocket.setPosition({100, 50});
    trail.advanceTime(0.5);
    EXPECT_TRUE(shows({100, 50}, WHITE));
    // 0xBF is three quarters of white: the middle was passed 0.25 s ago, as in a linear fade over
    // one second.
    EXPECT_TRUE(shows({50, 50}, 0xBFBFBF));
    EXPECT_TRUE(shows({50, 57}, BLACK));
}

} // namespace
} // namespace display
