/*
 * Drives battles through simulated clicks, taps and keys, then checks support strikes and forced
 * waves by what the player would see and what the world records. The TEST_P cases find their
 * battle ready in the fixture, while the TEST cases build their own and call begin() themselves,
 * which leaves room to prepare skills first. Strikes are aimed by button or key and launched by a
 * click on the ground.
 */
#include "data/Resources.h"
#include "play/battle/BattleFixture.h"
#include "view/markers/Markers.h"
#include "world/strikes/StrikeUnits.h"

namespace play {
namespace {

using game::State;
using platform::Key;

/// The unit that joined the world last, if it is of this kind.
template <class Kind>
const Kind* newestUnit() {
    // Looks at the last unit alone, so call it right after the launching click. An empty world and
    // a last unit of another kind both give null.
    const auto& units = BattleFixture::world().getUnits();
    return units.empty() ? nullptr : dynamic_cast<const Kind*>(units.back().get());
}

// The tests expect 0.6 while the strike is being aimed, 0.4 while it reloads and 1 once it is
// ready.
double iconAlpha(BattleFixture& battle, std::string_view button) {
    return battle.get<display::Container>(button).findByName("icon")->alpha();
}

TEST_P(EitherControls, BothStrikesAreCalledOnceAndThenReload) {
    battle.click("buttonHelicopter");
    EXPECT_DOUBLE_EQ(iconAlpha(battle, "buttonHelicopter"), 0.6);
    battle.click(BattleFixture::OPEN_GROUND);
    EXPECT_TRUE(newestUnit<world::UnitUsaSu25>());
    EXPECT_DOUBLE_EQ(iconAlpha(battle, "buttonHelicopter"), 0.4);

    battle.click("buttonBomb");
    battle.click(BattleFixture::OPEN_GROUND);
    EXPECT_TRUE(newestUnit<world::UnitUsaM101>());

    // Both strikes are still reloading here, so this second round must launch nothing and the
    // count stays at the 2 of the first.
    for (const char* button : {"buttonHelicopter", "buttonBomb"}) {
        battle.click(button);
        battle.click(BattleFixture::OPEN_GROUND);
    }
    EXPECT_EQ(battle.statistics().airStrikes, 2);

    battle.click("btnplay");
    battle.advance(10.1);
    EXPECT_DOUBLE_EQ(iconAlpha(battle, "buttonHelicopter"), 1);
    EXPECT_DOUBLE_EQ(iconAlpha(battle, "buttonBomb"), 1);
}

TEST(Strikes, TheArtilleryLandsUnderThePointerAtAnyZoom) {
    BattleFixture battle;
    battle.begin();
    battle.zoomTo(2);
    battle.click("btnplay");
    const world::Point3D target{-5, -8, 0};
    std::optional<world::Point3D> impact;
    // Declared after impact, which the callback writes to, so it is destroyed before it.
    const auto watching =
        battle.world().projectileRemove.connect([&](world::Projectile& shell) { impact = shell.position(); });

    battle.pressKey(Key::Digit2);
    // The ground point goes through the menu layer to the stage, so the click follows the zoom of
    // 2. The shell may land up to 3 off on either ground axis.
    battle.click(battle.game().gpuMenuLayer().localToGlobal(view::View::transform3DToScreen(target)));

    ASSERT_TRUE(battle.runUntil([&] { return impact.has_value(); }, 10));
    EXPECT_NEAR(impact->x, target.x, 3);
    EXPECT_NEAR(impact->y, target.y, 3);
}

TEST(Strikes, BoughtSkillsBringTheUpgradedStrikes) {
    BattleFixture battle;
    battle.openMap();
    // The skills are applied after the map opens and before the battle begins.
    progress::SkillTree tree;
    for (const int net : {data::NET_AIR_STRIKE, data::NET_ARTILLERY})
        tree.setSkill(*data::Resources::getInstance().tables().findSkill("NEWHELPER", net), 1);
    progress::GameState::getInstance().applySkills(tree, 0);
    battle.begin();

    battle.pressKey(Key::Digit1);
    battle.click(BattleFixture::OPEN_GROUND);
    EXPECT_TRUE(newestUnit<world::UnitUsaSu25R>());
    battle.pressKey(Key::Digit2);
    battle.click(BattleFixture::OPEN_GROUND);
    EXPECT_TRUE(newestUnit<world::UnitBM21>());
    // The salvo marks 25 places where its rockets fall; the upgraded air strike marks none.
    const auto zones = battle.findAll<view::StrikeZone>();
    EXPECT_EQ(std::ranges::count_if(zones, [](const auto* zone) { return BattleFixture::isShown(*zone); }), 25);
    EXPECT_THAT(battle.missingContent(), testing::IsEmpty());
}

TEST(Strikes, AimingEndsWithoutALaunch) {
    BattleFixture battle;
    battle.begin();
    const std::vector<std::pair<const char*, std::function<void()>>> waysOut{
        {"escape", [&] { battle.pressKey(Key::Escape); }},
        {"the same key", [&] { battle.pressKey(Key::Digit1); }},
        {"a label", [&] { battle.openMenu(0); }},
        {"the pause menu", [&] { battle.click("btnconfig"), battle.tap("btnresume"); }},
    };
    // The four ways out share one battle, so the count must still be 0 after the last; the name
    // tells which way failed.
    for (const auto& [name, wayOut] : waysOut) {
        battle.pressKey(Key::Digit1);
        wayOut();
        battle.click(BattleFixture::OPEN_GROUND);
        EXPECT_EQ(battle.statistics().airStrikes, 0) << name;
    }
}

TEST(Strikes, AllowingAStrikeDoesNotSkipItsReload) {
    BattleFixture battle;
    battle.begin();
    world::SupportStrike& strike = battle.world().helper1;
    strike.setEnabled(false);
    strike.setReady(0.5);
    strike.setEnabled(true);

    battle.click("buttonHelicopter");
    battle.click(BattleFixture::OPEN_GROUND);

    EXPECT_DOUBLE_EQ(iconAlpha(battle, "buttonHelicopter"), 0.4);
    EXPECT_EQ(battle.statistics().airStrikes, 0);
}

TEST_P(EitherControls, ForcingStartsPlayAndPaysFromTheSecondWaveOn) {
    EXPECT_EQ(battle.reads("waveCount"), "0/2");
    battle.confirm("forceWave0");
    EXPECT_EQ(battle.state(), State::Play);
    EXPECT_EQ(battle.reads("waveCount"), "1/2");
    EXPECT_EQ(battle.world().cache(), 300);
    battle.step(5);
    EXPECT_EQ(battle.find("forceWave0"), nullptr);

    ASSERT_TRUE(battle.runUntil([&] { return battle.world().waitWave(); }));
    battle.advance(10);
    battle.click("btnplay");
    // Read before the second confirmation, which moves on to the next wave. With a progress of
    // 0.25 the skipped share is 0.75, and the cache grows from 300 to 375.
    const double skippedShare = 1 - battle.world().currentWave()->progress();
    battle.confirm("forceWave0");
    EXPECT_EQ(battle.reads("waveCount"), "2/2");
    EXPECT_NEAR(battle.world().cache(), 300 + 100 * skippedShare, 1);
}

TEST(ForceWave, ATapElsewhereDisarmsTheMarker) {
    BattleFixture battle(Controls::Touch);
    battle.begin();

    battle.click("forceWave0");
    EXPECT_TRUE(battle.isOnScreen("waveHint"));
    EXPECT_EQ(battle.reads("desc"), data::Resources::getText("TerroristRebelNAME") + " x 3");
    battle.click(BattleFixture::OPEN_GROUND);
    EXPECT_EQ(battle.find("waveHint"), nullptr);
    // This tap must merely arm the marker again. Had the tap on open ground left it armed, this
    // one would start the wave and end the pause.
    battle.click("forceWave0");

    EXPECT_EQ(battle.state(), State::Pause);
}

TEST(ForceWave, AMarkerWaitsAtTheEdgeWhileItsRoadIsOutOfSight) {
    BattleFixture battle;
    battle.begin();
    const display::Point home = battle.centreOf("forceWave0");

    battle.zoomTo(2);
    EXPECT_GT(battle.centreOf("forceWave0").x, 10);
    EXPECT_LT(battle.centreOf("forceWave0").x, 30);

    battle.zoomTo(1);
    EXPECT_NEAR((battle.centreOf("forceWave0") - home).length(), 0, 1e-6);
}

TEST(ForceWave, AFadingMarkerLeavesThatOfTheNextWave) {
    BattleFixture battle;
    battle.begin();
    // The signal is emitted by hand instead of playing up to a new wave. A second later a marker
    // of the same name must still be shown.
    battle.world().waitWaveChanged.emit();
    battle.advance(1);

    EXPECT_TRUE(battle.shows("forceWave0"));
}

} // namespace
} // namespace play
