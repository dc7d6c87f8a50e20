/*
 * Runs units on a small battlefield and checks what their views show while they move, take damage,
 * die and disappear. The tests change the world's units, let frames or seconds pass, and then
 * count or inspect what is on show in a layer. Some effects depend on the time played, so the
 * order and length of the waits are part of each check. Several tests go through two lives or on
 * and off phases, since a view must come back in its first state. The last test needs no view and
 * checks which radio lines fit an event.
 */
#include "display/particles/ParticleSystem.h"
#include "view/Battlefield.h"
#include "view/effects/BonusLabel.h"
#include "view/units/RadioLines.h"
#include "view/units/UnitGeneric.h"
#include "world/Factory.h"
#include "world/paths/Path.h"

#include <gmock/gmock.h>

namespace view {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Lines = std::set<std::string_view>;

// An end point for units that have to be on the move during a test.
constexpr world::Point3D FAR_EAST{500, 0, 0};

class Units : public testing::Test {
protected:
    [[nodiscard]] std::vector<UnitGeneric*> figures(Layer layer) const { return field.shown<UnitGeneric>(layer); }

    // Adds up the live particles of the systems on show, so 0 covers both a system that has run
    // empty and one that is no longer shown.
    [[nodiscard]] std::size_t particleCount() const {
        std::size_t count = 0;
        for (const auto* system : field.shown<display::ParticleSystem>(Layer::Sfx))
            count += system->numParticles();
        return count;
    }

    [[nodiscard]] display::Texture frameOf(std::string_view animation, int degrees) const {
        return field.animations.require(animation).frames(degrees)[0].texture;
    }

    Battlefield field;
};

TEST_F(Units, EveryUnitOfTheTableLivesDiesAndLeavesNothingOnShow) {
    for (const auto& [code, info] : field.resources.tables().units())
        field.spawn(code, {0, 0, info.kind == data::UnitKind::Helicopter ? 10.0 : 0}, FAR_EAST);
    field.playSeconds(1);
    // The loop walks over a copy of the list, so a unit that leaves the world cannot upset it.
    for (const auto& unit : std::vector(field.world.getUnits()))
        unit->setHealth(0);
    field.playSeconds(12);
    EXPECT_THAT(field.world.getUnits(), IsEmpty());
    // An image may stay in the layers after its unit has gone, as long as it is not shown.
    for (const display::Image* image : field.view->layers().findAll<display::Image>())
        EXPECT_FALSE(Battlefield::isShown(*image));
    EXPECT_EQ(particleCount(), 0U);
}

TEST_F(Units, NearerUnitsCoverFartherOnes) {
    // The order is mixed on purpose: figures left in the order of spawning would not be sorted by
    // y.
    for (const double north : {-5, 10, 0})
        field.spawn("TerroristRebel", {0, north, 0});
    field.play();
    EXPECT_TRUE(std::ranges::is_sorted(figures(Layer::GroundUnits), {}, &UnitGeneric::y));
}

TEST_F(Units, ATurretTurnsWithItsHullAndItsGunUntilTheVehicleDies) {
    const auto tank = field.spawn("TerroristM60", {}, world::Point3D{0, 500, 0});
    // Turns the gun relative to the hull and redraws without letting time pass, so nothing else
    // moves between two checks.
    const auto aim = [&](double degrees) {
        world::Position3D mount;
        mount.setAlphaTau(base::toRadians(degrees));
        tank->getWeapons()[0]->setPosition(mount);
        field.view->render();
    };
    field.play();
    aim(45);
    const auto parts = field.shown<SpriteSheetClip>(Layer::GroundUnits);
    ASSERT_THAT(parts, SizeIs(2));
    // The tank heads north, which is 90 degrees. The turret adds the gun's 45 to that and shows
    // its frame for 135.
    EXPECT_EQ(parts[0]->texture(), frameOf("m60-body", 90));
    EXPECT_EQ(parts[1]->texture(), frameOf("m60-turret", 135));

    tank->setHealth(0);
    // The view has to see the death before the gun turns again. The later -90 would bring the
    // turret to 0 degrees if it still followed the gun.
    field.view->render();
    aim(-90);
    EXPECT_EQ(parts[1]->texture(), frameOf("m60-turret", 135));
}

TEST_F(Units, AKilledVehiclePaysBurnsAndFadesAndItsViewServesAgainAsNew) {
    const auto tank = field.spawn("TerroristM60", {});
    // Both pointers are taken while the tank lives, because its figure moves to another layer on
    // death and is compared with the next tank's further down.
    const UnitGeneric* figure = figures(Layer::GroundUnits).at(0);
    const SpriteSheetClip* body = field.shown<SpriteSheetClip>(Layer::GroundUnits).at(0);
    tank->setHealth(0);
    field.play(2);
    EXPECT_THAT(figures(Layer::Burn), SizeIs(1));
    EXPECT_EQ(field.shown<BonusLabel>(Layer::Labels).at(0)->text(), std::to_string(tank->bonus()));
    EXPECT_EQ(field.countShown("explosion-tank"), 1);
    EXPECT_EQ(field.countShown(HealthBar::ENEMY), 0);
    EXPECT_NE(body->color(), display::WHITE);

    field.playSeconds(2.6);
    // The tolerance allows for the fade moving on with each frame; about 2.6 s after the death it
    // is halfway through.
    EXPECT_NEAR(figure->alpha(), 0.5, 0.03);
    EXPECT_EQ(field.view->layers()[Layer::Labels].numChildren(), 0U);
    field.playSeconds(0.5);
    field.spawn("TerroristM60", {});
    // The same object has to serve the second tank, so whatever the first death changed must be
    // undone: the alpha, the tint and the hidden health bar.
    EXPECT_THAT(figures(Layer::GroundUnits), testing::ElementsAre(figure));
    EXPECT_EQ(figure->alpha(), 1);
    EXPECT_EQ(body->color(), display::WHITE);
    EXPECT_EQ(field.countShown(HealthBar::ENEMY), 1);
}

TEST_F(Units, ASoldierRunsStandsAndFallsAndFadesInSteps) {
    const auto soldier = field.spawn("TerroristRebel", {}, FAR_EAST);
    field.play(2);
    EXPECT_EQ(field.countShown("rebel-run"), 1);
    // Without a path the soldier stands, and the standing figure uses the firing animation.
    soldier->setPath(nullptr);
    field.play();
    EXPECT_EQ(field.countShown("rebel-run"), 0);
    EXPECT_EQ(field.countShown("rebel-fire"), 1);

    soldier->setHealth(0);
    field.playSeconds(3);
    const auto clips = field.shown<SpriteSheetClip>(Layer::Die);
    ASSERT_THAT(clips, SizeIs(1));
    // The fallen soldier rests on the last frame of the animation while he fades.
    EXPECT_EQ(clips[0]->texture(), field.animations.require("rebel-die").frames().back().texture);
    // The fade goes in steps, so exact values can be expected: 0.8 after 3 s and 0.2 after 4.5 s.
    EXPECT_DOUBLE_EQ(clips[0]->alpha(), 0.8);
    field.playSeconds(1.5);
    EXPECT_DOUBLE_EQ(clips[0]->alpha(), 0.2);
}

TEST_F(Units, TheHealthBarTheLockPointerAndTheSpotMarkerFollowTheUnit) {
    const auto jeep = field.spawn("TerroristJeepB", {});
    const HealthBar& bar = *field.shown<HealthBar>(Layer::GroundUnits).at(0);
    // The strip number grows as health falls: 0 at full health, 6 at half and 11 at 4 percent.
    for (const auto& [share, strip] : {std::pair{0.5, 6}, {0.04, 11}, {1, 0}}) {
        jeep->setHealth(share * jeep->maxHealth());
        field.view->render();
        EXPECT_EQ(bar.strip(), strip);
    }
    EXPECT_NEAR(bar.width(), 12, 1e-9);

    jeep->locking = 1;
    // The waits add up, so the pointer is lit at 0.1 s, dark at 0.3 s and lit again at 0.45 s.
    for (const auto& [seconds, lit] : {std::pair{0.1, 1}, {0.2, 0}, {0.15, 1}}) {
        field.playSeconds(seconds);
        EXPECT_EQ(field.countShown(LockPointer::LOCKING), lit);
    }
    jeep->locked = 1;
    jeep->mark(1, 10, 1);
    field.play(12);
    EXPECT_EQ(field.countShown(LockPointer::LOCKED), 1);
    EXPECT_EQ(field.countShown(SpotMarker::VEHICLE), 0);
    // The spot marker comes up later than the lock pointer: it is still hidden after play(12) and
    // appears with this further step.
    field.step();
    EXPECT_EQ(field.countShown(SpotMarker::VEHICLE), 1);

    jeep->setHealth(0);
    field.play();
    // Death takes away the spot marker but leaves the lock pointer on show.
    EXPECT_EQ(field.countShown(LockPointer::LOCKED), 1);
    EXPECT_EQ(field.countShown(SpotMarker::VEHICLE), 0);
}

TEST_F(Units, DustComesBackAfterItsSystemHasRunIdle) {
    field.spawn("TerroristTruck", {}, FAR_EAST);
    // Four seconds without dust are enough for the last particles to die out, and the third pass
    // proves that the emptied system starts again.
    for (const bool dust : {true, false, true}) {
        field.settings.dust = dust;
        field.playSeconds(4);
        EXPECT_EQ(particleCount() > 0, dust);
    }
}

TEST_F(Units, AVehicleSmokesOnlyWhileItIsBadlyDamaged) {
    const auto tank = field.spawn("TerroristM60", {});
    // With the dust off, the particles counted below come from the smoke.
    field.settings.dust = false;
    // The tank is damaged, repaired and damaged again, so smoke has to start a second time. At a
    // share of 0 the tank is dead and the smoke must end as well.
    for (const auto& [share, smokes] : {std::pair{0.9, false}, {0.2, true}, {0.9, false}, {0.2, true}, {0, false}}) {
        tank->setHealth(share * tank->maxHealth());
        field.playSeconds(2.5);
        EXPECT_EQ(particleCount() > 0, smokes) << share;
    }
}

TEST_F(Units, TheHowitzerShowsOnlyItsTurretAndTheJeepItsPassengersWhileItHasThem) {
    field.spawn("TerroristSAU", {0, 20, 0});
    EXPECT_EQ(field.countShown("sau-body"), 0);
    EXPECT_EQ(field.countShown("sau-turret"), 1);

    const auto jeep = field.spawn("TerroristJeepBS", {}, FAR_EAST);
    const auto lane = std::make_shared<world::Path>(world::Path({}).addSegment(world::Line{FAR_EAST}));
    jeep->setSpawnPaths(std::make_shared<world::PathList>(world::PathList{lane}));
    field.play();
    EXPECT_EQ(field.countShown("jeep-bs-body"), 1);
    jeep->setHealth(1);
    // The checks below mean something only once the last passenger is out, so the test stops here
    // if that does not happen in time.
    ASSERT_TRUE(field.playUntil([&] { return jeep->restSpawnUnits() == 0; }, 60));
    EXPECT_EQ(field.countShown("jeep-bs-body"), 0);
    // The empty jeep swaps its body for the one without passengers.
    EXPECT_EQ(field.countShown("jeep-b-body"), 1);
}

TEST_F(Units, AHelicopterCrashesOnceInEachLife) {
    // The second round repeats the checks after a first crash, so nothing left over from that
    // crash may start the explosion early or hold it back.
    for (int life = 0; life < 2; ++life) {
        const auto helicopter = field.spawn("UsaMH6", {0, 0, 20}, world::Point3D{500, 0, 20});
        field.play();
        EXPECT_THAT(figures(Layer::Air), SizeIs(1));
        EXPECT_EQ(field.countShown(HealthBar::ALLIES), 1);
        helicopter->setHealth(0);
        // The fall ends between 1.6 and 1.8 s after the death: until then the rotor turns,
        // afterwards the explosion takes its place.
        field.playSeconds(1.6);
        EXPECT_EQ(field.countShown("ah-6-rotor"), 1);
        EXPECT_EQ(field.countShown("explosion-helicopter"), 0);
        field.playSeconds(0.2);
        EXPECT_EQ(field.countShown("ah-6-rotor"), 0);
        EXPECT_EQ(field.countShown("explosion-helicopter"), 1);
        // Gives the crash time to clear, since the next round expects a single figure in the air.
        field.playSeconds(3);
    }
}

TEST_F(Units, TheJetsBodyCoversItsHealthBarAndTheHelicoptersDoesNot) {
    const auto bodyAboveBar = [&](std::string_view code) {
        field.spawn(code, {0, 0, 20}, world::Point3D{500, 0, 20});
        field.play();
        // Takes the last figure, because the aircraft of an earlier call can still be in the
        // layer.
        const UnitGeneric& figure = *figures(Layer::Air).back();
        const auto indexOf = [&](auto matches) {
            for (std::size_t index = 0; index < figure.numChildren(); ++index)
                if (matches(figure.childAt(index)))
                    return index;
            // A missing part raises an error, so it cannot pass for a part with a low or high
            // index.
            throw base::Error("{} lacks a part", code);
        };
        const auto body = indexOf([](const display::DisplayObject& part) { return isA<SpriteSheetClip>(part); });
        const auto bar = indexOf([](const display::DisplayObject& part) { return isA<HealthBar>(part); });
        // Later children are drawn over earlier ones, so the higher index is the part on top.
        return body > bar;
    };
    EXPECT_TRUE(bodyAboveBar("UsaSu25"));
    EXPECT_FALSE(bodyAboveBar("UsaMH6"));
}

TEST_F(Units, RadioLinesFitWhatHappened) {
    // The units are created but not added to the world; the choice of a line needs no more than
    // the units themselves.
    const auto unit = [&](std::string_view code) {
        return world::Factory::CreateUnit(field.world, field.resources.tables().getUnitInfo(code));
    };
    // Lines are picked at random, so each case is asked 200 times and the distinct answers are
    // collected. With four equally likely lines, the chance of missing a given one is 0.75 to the
    // power of 200, which is practically nothing. The set holds views, so the text of the lines
    // must outlive it.
    const auto heard = [](const std::function<std::string_view()>& say) {
        Lines lines;
        for (int count = 0; count < 200; ++count)
            lines.insert(say());
        return lines;
    };
    const auto rebel = unit("TerroristRebel");
    const auto marksman = unit("TerroristMaleSVD");
    const auto truck = unit("TerroristTruck");
    const auto rocketeer = unit("UsaSMAW_L1");
    // The rocketeer stands in target and the truck it destroyed in victim. Lines about the weapon
    // come from the first, lines about the vehicle from the second.
    const world::KillRecord kill{.target = rocketeer.get(), .victim = truck.get(), .vehiclekills = 1};

    EXPECT_EQ(heard([&] { return radio::markLine(*rebel); }), (Lines{"mark_ak47", "mark_infantry"}));
    EXPECT_EQ(heard([&] { return radio::markLine(*rocketeer); }), Lines{""});
    EXPECT_EQ(heard([&] { return radio::spotLine(*marksman); }),
              (Lines{"spot_common", "spot_sniper", "spot_infantry"}));
    EXPECT_EQ(heard([&] { return radio::killLine(kill); }),
              (Lines{"kill_common", "kill_by_rocket", "kill_vehicle", "kill_truck"}));
    EXPECT_EQ(heard([&] { return radio::pilotLine(radio::BOMBER, kill); }),
              (Lines{"bomber_kill", "bomber_kill_vehicle"}));
}

} // namespace
} // namespace view
