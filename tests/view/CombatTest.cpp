/*
 * Plays small fights and checks what the view shows and sounds in answer to the world's signals.
 * Most tests spawn a shooter at the origin and a sturdy truck 14 units to its east, play until a
 * picture appears, then look at layers, rotations and the number of sounds playing. A few emit a
 * weapon's or the world's signals by hand, which gives the view its cue without a fight. The last
 * ones test the helpers for cracks, tremors and particles directly.
 */
#include "display/particles/ParticleSystem.h"
#include "view/Battlefield.h"
#include "view/effects/Effects.h"
#include "view/particles/Plume.h"
#include "view/projectiles/Bullet.h"
#include "view/weapons/WeaponViews.h"
#include "world/Factory.h"

#include <gmock/gmock.h>

namespace view {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int TANK_HUNTER = 240;

/// Frames of MPEG-1 layer III at 128 kbit/s and 44.1 kHz that hold nothing: about five seconds of silence.
platform::Sound silence() {
    constexpr int FRAME_COUNT = 200;
    // At 128 kbit/s and 44.1 kHz, a frame of 1152 samples takes 417 whole bytes and lasts about 26
    // ms, so 200 frames make 5.2 seconds.
    constexpr std::size_t FRAME_BYTES = 417;
    base::Bytes mp3;
    for (int frame = 0; frame < FRAME_COUNT; ++frame) {
        mp3.insert(mp3.end(), {0xFF, 0xFB, 0x90, 0xC0});
        // The four header bytes are already in, so this adds 413 zeros.
        mp3.resize(mp3.size() + FRAME_BYTES - 4);
    }
    return platform::Sound(std::move(mp3));
}

class Combat : public testing::Test {
protected:
    /// Only the named effects are heard, so that counting them tells what plays.
    void record(std::initializer_list<const char*> names) {
        // Sounds that were not registered stay out of the count, so a test must name the ones it
        // counts.
        field.effects.setAllowSFX(true);
        for (const char* name : names)
            field.effects.setSound(name, silence());
    }

    // Steps the display but not the world before it counts, so a call uses up a frame in which no
    // battle time passes.
    [[nodiscard]] int soundsPlaying() {
        field.step();
        return field.effects.playingCount();
    }

    /// An enemy that takes any punishment and does not shoot back.
    std::shared_ptr<world::Unit> spawnDummy(const world::Point3D& at) {
        auto dummy = field.spawn("TerroristTruck", at);
        dummy->setDefaultHealth(1e9);
        return dummy;
    }

    /// Unlike a loose unit, a deployed one looks for targets in every step.
    const world::Location& deploy(int item, const world::Point3D& at) {
        world::Location& location = field.world.addLocation(at, 1);
        // Gives the location its unit, so this must come before a test asks for `unit()`.
        location.upgradeSkill(item);
        return location;
    }

    // The fixture's default is no audio output at all, while these tests count playing sounds.
    Battlefield field{{.pixelWidth = 800, .pixelHeight = 500, .audio = platform::AudioOutput::Loopback}};
};

TEST_F(Combat, AFlashLeavesTheMuzzleAlongTheBarrelForOneFrame) {
    const auto tank = field.spawn("TerroristM60", {}, world::Point3D{0, 500, 0});
    field.play();
    const world::Weapon& gun = *tank->getWeapons()[0];
    // Emitted by hand, so the flash comes without waiting for a target or a reload.
    gun.shot.emit(1);
    const auto flashes = field.shown<MuzzleFlash>(Layer::SfxDynamic);
    ASSERT_THAT(flashes, SizeIs(1));
    EXPECT_EQ(field.countShown("muzzle-flash-cannon"), 1);
    EXPECT_EQ(flashes[0]->position(), Projection::toMap(gun.getAbsolutePosition(true)));
    // The tank heads north, which is up on the map, and y grows downward there, hence the minus.
    EXPECT_NEAR(flashes[0]->rotation(), -base::PI / 2, 1e-6);
    field.play();
    EXPECT_THAT(field.shown<MuzzleFlash>(Layer::SfxDynamic), IsEmpty());
}

TEST_F(Combat, TracersFlyAtTheTargetAndAreReused) {
    field.spawn("UsaM240_L3", {});
    spawnDummy({14, 0, 0});
    ASSERT_TRUE(field.playUntil([&] { return field.countShown(BulletLook::ANIMATION) > 0; }));
    const Bullet& tracer = *field.shown<Bullet>(Layer::SfxDynamic).at(0);
    EXPECT_NEAR(tracer.rotation(), 0, 0.3);
    // The tail of the tracer must not stick out behind the shooter at the origin, beyond two
    // pixels.
    EXPECT_GT(tracer.bounds().x, Projection::toMap({}).x - 2);
    field.playSeconds(30);
    // Tracers that were added for new shots and never reused would pile up here over 30 seconds of
    // fire.
    EXPECT_LT(field.view->layers()[Layer::SfxDynamic].numChildren(), 15U);
}

TEST_F(Combat, EveryBulletDrawsItsTracerThoughItsWeaponMarksSomeShotsUnseen) {
    int fired = 0;
    // Shots leave the set when the world removes them, since their addresses mean nothing
    // afterwards.
    std::set<const world::Projectile*> flying;
    const auto created = field.world.projectileCreate.connect([&](const world::Projectile& shot) {
        ++fired;
        flying.insert(&shot);
    });
    const auto removed =
        field.world.projectileRemove.connect([&](const world::Projectile& shot) { flying.erase(&shot); });
    field.spawn("UsaMH6", {0, 0, 10});
    spawnDummy({14, 0, 0});
    // The frame limit ends the loop if the unit stops firing; the check after it then fails, so
    // the test cannot pass on too few shots.
    for (int frame = 0; frame < 900 && fired < 40; ++frame) {
        field.play();
        // A tracer shows once it is clear of the muzzle, but is there from the shot on.
        for (const world::Projectile* shot : flying)
            ASSERT_TRUE(std::ranges::any_of(field.view->layers()[Layer::SfxDynamic].findAll<Bullet>(),
                                            [&](const Bullet* tracer) { return tracer->projectile() == shot; }))
                << "shot " << fired;
    }
    EXPECT_GE(fired, 40);
}

TEST_F(Combat, ARocketTrailsSmokeAndItsBlastCutsItsLaunchSoundOff) {
    record({"rpg7-launch"});
    // With dust on, its particles could add a system, and the count below expects the rocket's
    // smoke alone.
    field.settings.dust = false;
    field.spawn("UsaSMAW_L1", {});
    spawnDummy({14, 0, 0});
    ASSERT_TRUE(field.playUntil([&] { return field.countShown("rocket32px") == 1; }));
    field.play(2);
    EXPECT_THAT(field.shown<display::ParticleSystem>(Layer::Sfx), SizeIs(1));
    EXPECT_EQ(soundsPlaying(), 1);
    ASSERT_TRUE(field.playUntil([&] { return field.countShown("rocket32px") == 0; }));
    EXPECT_EQ(field.countShown("explosion-smaw"), 1);
    // Just the launch sound is registered, so zero means that it has stopped, whatever the blast
    // would play.
    EXPECT_EQ(soundsPlaying(), 0);
}

TEST_F(Combat, AMortarBombIsHeardOnceAndBeforeItLands) {
    record({"mortar-explosion"});
    field.spawn("TerroristMortarL16", {});
    field.spawn("UsaM16_L1", {15, 0, 0})->setDefaultHealth(1e9);
    // The first unit is the mortar. Both sides must live until the bomb lands.
    field.world.getUnits()[0]->setDefaultHealth(1e9);
    ASSERT_TRUE(field.playUntil([&] { return field.effects.playingCount() > 0; }));
    EXPECT_EQ(field.countShown("explosion-m888"), 0);
    // The weapon reckons the flight from the ground, so a bomb from a raised tube takes a little longer.
    ASSERT_TRUE(field.playUntil([&] { return field.countShown("explosion-m888") == 1; }, 1.5));
    // The first sound began at most about 1.5 seconds ago and lasts five, so a second one at the
    // landing would make two.
    EXPECT_EQ(soundsPlaying(), 1);
}

TEST_F(Combat, LaunchersCountThemselvesOnTheirTargetUntilTheyFireOrGo) {
    const world::Location& leaving = deploy(TANK_HUNTER, {0, 3, 0});
    deploy(TANK_HUNTER, {});
    const auto target = spawnDummy({14, 0, 0});
    // `locking` counts the launchers that are still aiming. Removing one takes its share back, and
    // the shot of the other moves its share to `locked`.
    ASSERT_TRUE(field.playUntil([&] { return target->locking == 2; }));
    field.world.removeUnit(*leaving.unit());
    EXPECT_EQ(target->locking, 1);
    ASSERT_TRUE(field.playUntil([&] { return target->locked == 1; }));
    EXPECT_EQ(target->locking, 0);
}

TEST_F(Combat, ABurstIsHeardOnceOrShotByShotAndALoopEndsWithItsFiring) {
    record({"gun"});
    const auto owner = field.spawn("TerroristTruck", {});
    Effects effects(field.gpuTree().add<Layers>());
    // A copy, so that changing the sound leaves the shared tables alone. The weapon refers to it,
    // which is how a new view gets to know the changed sound, so it must outlive the weapon.
    data::WeaponInfo info = field.resources.tables().getWeaponInfo("M16");
    const auto weapon = world::Factory::CreateWeapon(info, *owner);
    std::unique_ptr<WeaponView> weaponView;
    const auto soundsOfBurst = [&](const data::WeaponSound& sound) {
        // Sounds of the burst before would otherwise be counted with this one.
        field.effects.stopAllSfx();
        info.graphics.sound = sound;
        // The new view is made before the old one is destroyed; both exist for a moment, but no
        // shot is emitted then.
        weaponView = makeWeaponView(*weapon, effects);
        for (int shot = 1; shot <= 3; ++shot)
            weapon->shot.emit(shot);
        return soundsPlaying();
    };
    EXPECT_EQ(soundsOfBurst({.id = "gun"}), 1);
    EXPECT_EQ(soundsOfBurst({.id = "gun", .firstShotOnly = false}), 3);

    const std::function<void()> endings[] = {[&] { weapon->idle.emit(); }, [&] { weapon->noAmmo.emit(); },
                                             [&] { weaponView.reset(); }};
    for (const auto& end : endings) {
        // Three shots share one sound although it is not limited to the first shot, because a loop
        // that runs is not started again.
        EXPECT_EQ(soundsOfBurst({.id = "gun", .firstShotOnly = false, .loop = true}), 1);
        end();
        EXPECT_EQ(soundsPlaying(), 0);
    }
}

TEST_F(Combat, AnEngineRunsFromTheFirstStepToTheDeath) {
    record({"truck-move"});
    const auto truck = spawnDummy({});
    // Rendering alone moves no time on, so the engine must still be silent.
    field.view->render();
    EXPECT_EQ(soundsPlaying(), 0);
    field.play();
    EXPECT_EQ(soundsPlaying(), 1);
    truck->setHealth(0);
    field.play();
    EXPECT_EQ(soundsPlaying(), 0);
}

TEST_F(Combat, AReconWaveReachesItsEnemyInFourTenthsOfASecond) {
    field.world.detect.emit({{}, {20, 0, 0}});
    field.playSeconds(0.2);
    const auto waves = field.shown<ScoutSeeking>(Layer::Sfx);
    // After 0.2 of 0.4 seconds the wave is halfway, at 10 of 20 units. By 0.45 seconds it must be
    // gone.
    ASSERT_THAT(waves, SizeIs(1));
    EXPECT_NEAR(waves[0]->x(), Projection::toMap({10, 0, 0}).x, 1e-6);
    field.playSeconds(0.25);
    EXPECT_THAT(field.shown<ScoutSeeking>(Layer::Sfx), IsEmpty());
}

TEST_F(Combat, NothingOutlivesTheViewNotEvenShotsInFlight) {
    record({"truck-move"});
    field.spawn("UsaSMAW_L1", {});
    const auto dummy = spawnDummy({14, 0, 0});
    ASSERT_TRUE(field.playUntil([&] { return field.countShown("rocket32px") == 1; }));
    field.view.reset();
    EXPECT_EQ(field.output.numChildren(), 0U);
    EXPECT_EQ(soundsPlaying(), 0);
    // The rocket flies on with no view to hear of it. A connection left behind by the old view
    // would be called here.
    field.world.iteration(1, 1);

    field.view.emplace(field.world, field.output, field.menuLayer);
    field.play();
    EXPECT_THAT(field.shown<display::ParticleSystem>(Layer::Sfx), IsEmpty());
}

TEST_F(Combat, CracksGrowRarerAndATremorEnds) {
    Cracks cracks;
    // Counts the cracks that were let through, not the questions, as the answer is partly chance.
    // The totals reached below are 30, 31, 200 and 700.
    const auto admit = [&](int count) {
        while (count > 0)
            count -= cracks.needAddCrack() ? 1 : 0;
        return cracks.chance();
    };
    EXPECT_EQ(admit(30), 1);
    EXPECT_EQ(admit(1), 0.9);
    EXPECT_EQ(admit(169), 0.3);
    EXPECT_EQ(admit(500), 0.2);

    Tremor tremor;
    // An offset is random and may be zero, so a single draw proves nothing; 200 zeros in a row
    // count as standing still.
    const auto shakes = [&] {
        for (int draw = 0; draw < 200; ++draw)
            if (tremor.nextOffset() != display::Point{})
                return true;
        return false;
    };
    tremor.start();
    EXPECT_TRUE(shakes());
    field.settings.tremor = false;
    EXPECT_FALSE(shakes());
    // Switched on again, so that the stillness below comes from the time that has passed and not
    // from the setting.
    field.settings.tremor = true;
    field.advance(0.15);
    EXPECT_FALSE(shakes());
}

TEST_F(Combat, EqualStylesShareASystemWhoseParticlesAreBounded) {
    ParticleSystemsPool pool(field.output);
    const ParticleStyle style{&puffs::TRAIL, {100, 0.35, 1, 1}};
    display::ParticleSystem& system = pool.getPS(style);
    // Numbers that differ by rounding still find the same system; another kind of puff or a
    // clearly different number gets its own.
    EXPECT_EQ(&pool.getPS({&puffs::TRAIL, {100, 0.35 + 1e-12, 1, 1}}), &system);
    EXPECT_NE(&pool.getPS({&puffs::TRAIL_WHITE, style.numbers}), &system);
    EXPECT_NE(&pool.getPS({&puffs::TRAIL, {100, 1, 1, 1}}), &system);

    // Declared after the pool, so the plumes go first and never outlive the system they are
    // attached to.
    std::array<Plume, 50> plumes;
    for (Plume& plume : plumes) {
        plume.attach(pool, style);
        plume.emitAt({});
    }
    std::size_t particleFrames = 0;
    constexpr int FRAMES = 600;
    for (int frame = 0; frame < FRAMES; ++frame) {
        pool.advanceTime(1.0 / 60);
        particleFrames += system.numParticles();
    }
    // 35 is 100 times 0.35, the first two numbers of the style, and stands for one plume's share.
    // Without a bound, fifty plumes would come to about 1750.
    EXPECT_NEAR(particleFrames / FRAMES, 35 * style.config().maxEmitterShares, 15);
}

} // namespace
} // namespace view
