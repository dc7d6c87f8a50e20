/*
 * Arms units, gives their weapons targets and follows the shots from aiming to the hit, the
 * payment and the kill record. The weapon tests read timing from the signals of a weapon and from
 * its state, which moves between idle, preparing and firing. The HitTest fixture collects the
 * world's kill records, and its shell method fires a cannon at a point where the test has gathered
 * its victims. Several tests remove shooters or victims while shots are in the air or being
 * evaluated.
 */
#include "Field.h"
#include "world/weapons/Ballistics.h"

namespace world {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Weapon, AimsFiresItsBurstAtItsRateAndReloads) {
    Field field;
    Weapon& rifle = field.arm("Rifle");
    const auto dummy = field.put("Dummy", {10, 0, 0});
    const auto& shots = field.timesOf(rifle.shot);
    const auto& empties = field.timesOf(rifle.noAmmo);
    rifle.setTarget(dummy);
    field.run(1);
    // Aiming takes up the time before the first shot; after that the burst keeps a gap of 0.1 s.
    EXPECT_THAT(shots, ElementsAre(about(0.55), about(0.65), about(0.75)));
    EXPECT_THAT(empties, SizeIs(1));
    EXPECT_EQ(dummy->health(), 70);
    // The rifle lets go of its target after the burst even though the dummy is still alive.
    EXPECT_EQ(rifle.target(), nullptr);
    // Counted from the end of the first second, so the rifle is ready at 2.75, 2 s after its last
    // shot at 0.75.
    EXPECT_THAT(field.runUntil([&] { return rifle.state() == WeaponState::Idle; }), about(1.75));
}

TEST(Weapon, KeepsItsRateWhateverTheStep) {
    Field field;
    Weapon& gun = field.arm("Chaingun");
    const auto& shots = field.timesOf(gun.shot);
    gun.setTarget(field.put("Fortress", {900, 0, 0}));
    field.runUntil([&] { return gun.state() == WeaponState::Fire; });
    // One long step has to yield several shots: 0.3 s at 13.75 shots a second hold 4.1 gaps, which
    // makes the first shot and four more.
    field.world.iteration(1, 0.3);
    EXPECT_THAT(shots, SizeIs(5));
    const auto& flying = field.world.getProjectiles();
    // Shots of the same step are set apart as if each had left at its own moment. At a speed of
    // 100 that is 100 / 13.75, or about 7.27, between neighbours.
    EXPECT_NEAR(flying[0]->position().x - flying[1]->position().x, 100 / 13.75, 1e-9);
}

TEST(Weapon, ALostTargetKeepsTheBurstButANewOneMayCostAReload) {
    Field field;
    Weapon& rifle = field.arm("Rifle");
    const auto dummy = field.put("Dummy", {100, 0, 0});
    const auto& shots = field.timesOf(rifle.shot);
    rifle.setTarget(dummy);
    field.runUntil([&] { return !shots.empty(); });
    // The target disappears after the first shot of three. The rifle goes idle but remembers it.
    dummy->disable();
    field.run(1);
    EXPECT_EQ(rifle.state(), WeaponState::Idle);
    EXPECT_EQ(rifle.target(), dummy);
    dummy->enable();
    field.run(1);
    // One shot before the break and two after it: the rest of the burst was kept, and no reload
    // came between.
    EXPECT_THAT(shots, SizeIs(3));

    Weapon& gun = field.arm("Chaingun");
    gun.setTarget(dummy);
    field.runUntil([&] { return gun.state() == WeaponState::Fire; });
    gun.setTarget(field.put("Dummy", {100, 0, 0}));
    // The new target takes the gun out of its firing state, and about 2 s pass before it fires
    // again.
    EXPECT_THAT(field.runUntil([&] { return gun.state() == WeaponState::Fire; }), about(2));
}

TEST(Weapon, ManualAimHoldsFireAndRestartsTheShotNumbers) {
    Field field;
    Weapon& rifle = field.arm("Rifle");
    std::vector<int> numbers;
    field.connections += rifle.shot.connect([&](int number) { numbers.push_back(number); });
    rifle.setTarget(field.put("Dummy", {100, 0, 0}));
    field.runUntil([&] { return !numbers.empty(); });
    rifle.unit().setManualAimMode(true);
    field.run(1);
    rifle.unit().setManualAimMode(false);
    field.run(1);
    // The burst is interrupted after shot 1. Its two remaining shots are numbered afresh, so the
    // list reads 1, 1, 2 and not 1, 2, 3.
    EXPECT_THAT(numbers, ElementsAre(1, 1, 2));
}

TEST(Weapon, ATurretTakesTheLongWayRoundAndComesBack) {
    Field field;
    const auto car = field.put("Plated", {}, Side::Civil);
    Weapon& turret = car->addWeapon(field.world.tables().getWeaponInfo("Turret"));
    Position3D mount({2, 0, 1});
    mount.setAlphaTau(3);
    turret.setPosition(mount);
    // The target lies at an angle of about -3.04. From 3 the short way would be 0.24 across the
    // back, but the turret swings some 6.04 the other way, through 0.
    const auto target = std::make_shared<Target>(Position3D({-10, -1, 0}));
    turret.setTarget(target);
    // At one radian a second the turret has now come down from 3 to a quarter turn.
    field.run(3 - base::PI / 2);
    // With true the mount is turned along with the turret, so (2, 0) has become (0, 2). Without it
    // the mount stays where it was fixed.
    EXPECT_THAT(turret.getAbsolutePosition(true), isAt(0, 2, 1, 0.05));
    EXPECT_THAT(turret.getAbsolutePosition(), isAt(2, 0, 1));
    field.run(5);
    EXPECT_DOUBLE_EQ(turret.position().getAlpha(), std::atan2(-1, -10));
    target->disable();
    // Coming back from -3.04 to 0 takes a little over 3 s, so 4 s are enough, and the turret stops
    // at exactly 0.
    field.run(4);
    EXPECT_EQ(turret.position().getAlpha(), 0);
}

TEST(Weapon, SkillsChangeTheWeaponOfTheirOwnNetOnly) {
    Field field({.skills = {{"RANGE", 1}, {"QUEUE", 1}, {"RELOAD", 1}, {"CTCHANCE", 1}, {"DMG", 2}, {"PIERCING", 2}}});
    const WeaponStats& stats = field.arm("Chaingun").stats();
    EXPECT_DOUBLE_EQ(stats.range, 22);
    EXPECT_EQ(std::pair(stats.queue.min, stats.queue.max), std::pair(8, 12));
    EXPECT_DOUBLE_EQ(stats.prepareTime, 1.7);
    EXPECT_EQ(stats.criticalStrikeChance, 20);
    EXPECT_EQ(stats.damage, 10);

    Weapon& launcher = *field.put("UsaM220_L3", {0, 500, 0})->getWeapons().front();
    // The launcher belongs to another net than the chaingun, and its own piercing is what this
    // checks.
    EXPECT_DOUBLE_EQ(launcher.armorPiercing(), 0.66);
    const auto fortress = field.put("Fortress", {5, 500, 0});
    launcher.setTarget(fortress);
    field.runUntil([&] { return fortress->health() < 100; });
    // The damage uses the square of piercing over armour, here 0.66 / 2 = 0.33. A shot that
    // carried the plain piercing would do less than the weapon's stats promise.
    EXPECT_NEAR(100 - fortress->health(), launcher.stats().damage * 0.33 * 0.33, 1e-9) << "its shots pierce more too";
}

TEST(Weapon, LooksForAircraftFirst) {
    Field field;
    field.put("Dummy", {5, 0, 0});
    // The chopper is eight times as far along the ground as the dummy, so distance cannot explain
    // the choice.
    const auto chopper = field.put("Chopper", {40, 0, 10});
    Weapon& flak = field.arm("Flak");
    field.runUntil([&] { return flak.hasTarget(); });
    EXPECT_EQ(flak.target(), chopper);
}

TEST(Weapon, EveryKindHitsAMovingTargetAndOneAtItsOwnMuzzle) {
    for (const char* code : {"Rifle", "Lobber", "Mortar", "Missile", "Diver", "Battery"}) {
        for (const bool moving : {true, false}) {
            SCOPED_TRACE(std::string(code) + (moving ? " at a moving car" : " at point-blank range"));
            Field field;
            const auto car = moving ? field.send("Car", straightRoad({-10, 12, 0}, {900, 12, 0})) : field.put("Plated");
            field.arm(code).setTarget(car);
            // A blast next to the muzzle may hurt the shooter instead of the car. The car joined
            // the world first, so the shooter is unit 1.
            field.runUntil(
                [&] { return car->relativeHealth() < 1 || field.world.getUnits()[1]->relativeHealth() < 1; });
            EXPECT_LT(field.world.elapsed(), 4);
            // The car leaves while shots may still be aimed at it. They have to give up their lock
            // on it all the same, so its counter must end at 0.
            field.world.removeUnit(*car);
            field.runUntil([&] { return field.world.getProjectiles().empty(); });
            EXPECT_EQ(car->locked, 0);
        }
    }
}

TEST(Weapon, EachShotKnowsItsOwnFlightTime) {
    Field field;
    field.arm("Battery").setTarget(field.put("Dummy", {10, 0, 0}));
    field.arm("Rifle").setTarget(field.send("Car", field.road, 300));
    field.run(1);
    const auto& flying = field.world.getProjectiles();
    // Stops the test before the indices up to 3 are used: one shell of the battery and three shots
    // of the rifle.
    ASSERT_THAT(flying, SizeIs(4));
    EXPECT_NEAR(flying[0]->expectedFlightTime(), 3.697, 1e-3);
    EXPECT_THAT(flying[0]->position(), isAt(130, 0, 120)) << "still waiting out its delay";
    // The car drives away from the rifle, so the last shot of the burst has further to fly than
    // the first.
    EXPECT_LT(flying[1]->expectedFlightTime(), flying[3]->expectedFlightTime());
}

TEST(Weapon, AMortarDropsItsBurstAtATargetOutOfReach) {
    const auto arc = solveBySpeed({}, {20, 0, 0}, 25);
    // At a given speed two angles reach the same point on level ground. This is the steeper one,
    // from sin(2 * angle) = distance * gravity / speed squared, with 25 * 25 = 625.
    EXPECT_NEAR(arc->angle, (base::PI - std::asin(20 * GRAVITY / 625)) / 2, 1e-9);
    EXPECT_THAT(solveByAngle({}, {20, 0, 5}).speed, DoubleNear(20, 1e-9));

    Field field;
    Weapon& mortar = field.arm("Mortar");
    const auto& shots = field.timesOf(mortar.shot);
    mortar.setTarget(field.put("Dummy", {32, 0, 0}));
    field.run(1);
    EXPECT_THAT(shots, IsEmpty());
    // The mortar does not wait for the target to come closer. It gives up the burst and prepares
    // the next one.
    EXPECT_EQ(mortar.state(), WeaponState::Prepare);
}

TEST(Weapon, ReconMarksOnlyTheUnmarkedAndMarksWearOff) {
    Field field;
    const auto first = field.put("Hidden", {15, 0, 0});
    const auto second = field.put("Dummy", {15, 0, 0});
    // Two marks multiply: 2 * 2 makes the visibility 4 and leaves nothing for the spotter to add.
    second->mark(2, 100, 1);
    second->mark(2, 100, 1);
    const auto spotter = field.put("Spotter");
    const auto& marks = field.timesOf(field.world.detect);
    field.runUntil([&] { return first->isSpotted(); });
    // The mark doubles the hidden unit's 0.5 to 1 and lets it take half as much damage again.
    EXPECT_EQ(std::pair(first->visibility(), first->vulnerability()), std::pair(1.0, 1.5));
    field.run(4.9);
    EXPECT_THAT(marks, SizeIs(1));
    // The spotter goes before the mark runs out, or it would mark the same unit again.
    field.world.removeUnit(*spotter);
    field.run(0.2);
    EXPECT_EQ(std::pair(first->visibility(), first->vulnerability()), std::pair(0.5, 1.0));
    EXPECT_EQ(second->visibility(), 4);
}

TEST(Weapon, OnlyALaserMarksTheWarlordAsHisCardSays) {
    for (const auto& [recon, marks] :
         {std::pair{"RECON_UAV_L4", false}, {"RECON_SOFLAM_L3", true}, {"RECON_SOFLAM_L4", true}}) {
        Field field;
        const auto warlord = field.put("TerroristT54", {28, 0, 0});
        field.put(recon);
        field.run(8);
        EXPECT_EQ(warlord->isSpotted(), marks) << recon;
    }
}

TEST(Weapon, AMissileMayLeaveAStunThatNeverGoesAway) {
    Field field({.skills = {{"STUNCHANCE", 1}}});
    const auto dummy = field.put("Dummy", {5, 0, 0});
    field.arm("Missile").setTarget(dummy);
    field.runUntil([&] { return dummy->health() < 100; });
    field.run(6);
    // Six seconds after the hit the stun is still there.
    EXPECT_TRUE(dummy->hasSpecialSkill(data::SpecialSkillKind::Stun));
}

class HitTest : public testing::Test, public Field {
protected:
    HitTest() {
        connections += world.unitKill.connect([this](const KillRecord& record) { records.push_back(record); });
    }

    void shell(Side side) {
        // The shooter stands 50 away, out of reach of its own blast.
        const auto shooter = put("Guard", {-50, 0, 0}, side);
        shooter->addWeapon(world.tables().getWeaponInfo("Cannon")).setTarget(std::make_shared<Target>());
        run(1);
    }

    std::vector<KillRecord> records;
};

TEST_F(HitTest, ABlastHurtsEverySideAndIsBookedOnce) {
    for (const char* code : {"Dummy", "Car", "Plated", "Villager", "TerroristTargetMale"})
        put(code, {1, 1, 0});
    const auto friendly = put("Guard");
    const auto outside = put("Dummy", {6, 0, 0});
    const auto& payments = timesOf(world.money);
    shell(Side::Defender);
    EXPECT_FALSE(friendly->isLive());
    EXPECT_TRUE(outside->isLive());
    EXPECT_THAT(payments, SizeIs(4));
    // Four enemies pay 5 each, and the villager's death costs the penalty.
    EXPECT_EQ(world.cache(), 500 + 4 * 5 - Projectile::CIVIL_KILL_PENALTY);
    ASSERT_THAT(records, SizeIs(1));
    const KillRecord& record = records.front();
    // The counts cover the four enemies and the villager: 2 + 1 + 1 + 1 = 5. The friendly guard
    // dies too but is not among them, although the record names him as its victim.
    EXPECT_THAT((std::array{record.killed, record.bosses, record.civilian, record.infantrykills, record.vehiclekills,
                            record.tankkills, record.acckey}),
                ElementsAre(5, 1, 1, 2, 1, 1, 1));
    EXPECT_EQ(record.victim, friendly.get());
}

TEST_F(HitTest, AnEnemysKillPaysButIsNotBooked) {
    put("Dummy");
    put("Villager");
    shell(Side::Attacker);
    // The dummy still pays its 5, and the villager costs nothing because an attacker fired the
    // shell.
    EXPECT_EQ(world.cache(), 505);
    EXPECT_THAT(records, IsEmpty());
}

TEST_F(HitTest, TheMoneyForAKillMayReplaceShooterAndVictimsInTheMiddleOfTheHit) {
    Location& post = world.addLocation({}, 1);
    post.upgradeSkill(100);
    post.unit()->addWeapon(world.tables().getWeaponInfo("Cannon")).setTarget(put("Dummy", {0.1, 0, 0}));
    const auto bystander = put("Dummy", {0.2, 0, 0});
    // Shooter and victims stand almost on one spot, so without this armour the shooter would be
    // caught in his own blast.
    post.unit()->addArmor(1000);
    // The payment for the first kill arrives while the hit is still being worked through. The
    // upgrade then takes the shooter out of the world, and the bystander leaves before his turn.
    connections += world.money.connect([&] {
        post.upgradeSkill(110);
        world.removeUnit(*bystander);
    });
    run(0.2);
    EXPECT_EQ(post.unit()->code(), "UsaM16_L2");
    // He stood within the blast and was spared because he had left the world.
    EXPECT_TRUE(bystander->isLive());
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records.front().acckey, 1);
}

TEST_F(HitTest, AShotInFlightBooksItsKillAfterItsShooterHasLeft) {
    enum class Leaving { Sold, UpgradedAway, Killed };
    for (const Leaving leaving : {Leaving::Sold, Leaving::UpgradedAway, Leaving::Killed}) {
        SCOPED_TRACE(static_cast<int>(leaving));
        records.clear();
        Location& post = world.addLocation({0, -40, 0}, 1);
        post.upgradeSkill(200);
        // Holding both units keeps the pointers in the record comparable after the world has let
        // them go.
        const std::shared_ptr<Unit> shooter = post.unit()->shared_from_this();
        const auto victim = put("Dummy", {15, -40, 0});
        shooter->addWeapon(world.tables().getWeaponInfo("Cannon")).setTarget(victim);
        runUntil([&] { return !world.getProjectiles().empty(); });
        ASSERT_TRUE(victim->isLive());
        if (leaving == Leaving::Sold) {
            post.upgradeSkill(data::NO_ITEM);
        } else if (leaving == Leaving::UpgradedAway) {
            post.upgradeSkill(210);
        } else {
            shooter->setHealth(0);
            // Removed at once, so that he is gone before the shot lands instead of lying there as
            // a body.
            world.removeUnit(*shooter);
        }
        ASSERT_FALSE(shooter->isInWorld());
        runUntil([&] { return !victim->isLive(); });
        // Leaves time for a second record of the same kill to turn up.
        run(1);
        EXPECT_THAT(records, SizeIs(1));
        for (const KillRecord& record : records) {
            EXPECT_EQ(record.target, shooter.get());
            EXPECT_EQ(record.victim, victim.get());
            EXPECT_THAT((std::array{record.killed, record.bosses, record.civilian, record.infantrykills,
                                    record.vehiclekills, record.tankkills, record.acckey}),
                        ElementsAre(1, 0, 0, 1, 0, 0, 2));
            EXPECT_FALSE(record.manual);
        }
        // All three rounds share one world. Clearing the post keeps this round's unit, or its
        // replacement, from firing in the next.
        post.upgradeSkill(data::NO_ITEM);
    }
}

TEST(KillMoney, IsRoundedHalfUp) {
    Field field({.skills = {{"BONUS", 6}}});
    // A dummy pays 5 without the skill, as the tests above show.
    EXPECT_EQ(field.world.killMoney(*field.put("Dummy")), 6);
}

} // namespace
} // namespace world
