/*
 * Exercises the ring menu around a location: what its cells hold, what buying and selling cost,
 * how it opens and closes, and whether its cards can be read in full. Purchases mostly go through
 * the fixture's order() and confirm(), so mouse and finger share the same tests. Where the menu
 * itself is not the subject, the tests set the money, the item or the locale directly. The last
 * test checks the reckoning that keeps cards clear of the corner panels.
 */
#include "data/GlobalVars.h"
#include "display/text/TextField.h"
#include "game/HudLayout.h"
#include "play/battle/BattleFixture.h"

namespace play {
namespace {

using testing::ElementsAre;

/// Small enough for the HUD to grow by half.
constexpr support::HarnessOptions SMALL_SCREEN{.pixelWidth = 496, .pixelHeight = 279};

/// The name of what each of the six cells holds.
std::vector<std::string> cellsOf(BattleFixture& battle) {
    std::vector<std::string> names;
    // Cells count from 1. An unused one still has a child, named "empty", so childAt(0) is valid
    // for all six.
    for (int cell = 1; cell <= 6; ++cell)
        names.push_back(battle.get<display::Container>(fmt::format("position{}", cell)).childAt(0).name());
    return names;
}

std::string priceOf(BattleFixture& battle, std::string_view item) {
    return battle.get<display::Container>(item).findByName<display::TextField>("price")->text();
}

TEST_P(EitherControls, BuysUpgradesAndSellsForExactMoney) {
    EXPECT_EQ(battle.reads("money"), "300");

    battle.order(0, 100);
    EXPECT_EQ(battle.itemAt(0), 100);
    EXPECT_EQ(battle.reads("money"), "250");
    EXPECT_TRUE(battle.shows("label0"));
    EXPECT_FALSE(battle.shows("marker0"));

    battle.order(0, 110);
    EXPECT_EQ(battle.itemAt(0), 110);
    EXPECT_EQ(battle.reads("money"), "175");

    battle.openMenu(0);
    EXPECT_THAT(cellsOf(battle), ElementsAre("item0", "empty", "item120", "empty", "item140", "empty"));
    EXPECT_EQ(priceOf(battle, "item140"), "150");
    // Of the 125 spent on items 100 and 110, the sale returns 112, and 175 + 112 gives the 287
    // below.
    EXPECT_EQ(priceOf(battle, "item0"), "112");
    battle.confirm("item0");
    EXPECT_EQ(battle.itemAt(0), 0);
    EXPECT_EQ(battle.reads("money"), "287");
    EXPECT_TRUE(battle.shows("marker0"));
    EXPECT_FALSE(battle.shows("label0"));
    EXPECT_EQ(battle.find("locationMenu"), nullptr);
    EXPECT_THAT(battle.missingContent(), testing::IsEmpty());
}

TEST_P(EitherControls, ADearItemWaitsForTheMoneyAndALockedOneIsInert) {
    // One short of the price of item 200, which is 75, so confirming must buy nothing.
    battle.world().setCache(74);
    battle.openMenu(0);
    EXPECT_THAT(cellsOf(battle), ElementsAre("empty", "empty", "item100", "item200", "item300", "empty"));
    battle.confirm("item200");
    EXPECT_EQ(battle.itemAt(0), 0);

    battle.world().setCache(75);
    // A single click is enough even for a finger, because the taps in confirm() have already
    // previewed this item.
    battle.click(battle.centreOf("item200"));
    EXPECT_EQ(battle.itemAt(0), 200);
    EXPECT_EQ(battle.reads("money"), "0");

    battle.world().setCache(1000);
    // Item 210 is locked: the click neither buys nor shows a card, and the menu stays open.
    battle.order(0, 210);
    EXPECT_EQ(battle.itemAt(0), 200);
    EXPECT_TRUE(battle.shows("locationMenu"));
    EXPECT_EQ(battle.find("tooltip210"), nullptr);
}

TEST_P(EitherControls, TheMenuClosesByItsButtonTheMapAndAnotherLabel) {
    battle.openMenu(0);
    battle.click("itemClose");
    battle.advance(0.5);
    EXPECT_EQ(battle.find("locationMenu"), nullptr);

    battle.openMenu(0);
    // The second menu opens while the first still stands. The first label must get its marker
    // back, and towerOpened must not be cleared by the closing of the old menu.
    battle.openMenu(1);
    EXPECT_TRUE(battle.shows("marker0"));
    EXPECT_FALSE(battle.shows("marker1"));
    EXPECT_TRUE(battle.game().semaphore().towerOpened);

    battle.click(BattleFixture::OPEN_GROUND + display::Point{-150, 0});
    battle.advance(0.5);
    EXPECT_FALSE(battle.game().semaphore().towerOpened);
    EXPECT_TRUE(battle.shows("marker1"));
    EXPECT_TRUE(battle.findAll<view::Circle3D>().empty());
}

TEST_P(EitherControls, AMenuThatOpensOrClosesBuysNothing) {
    const display::Point marker = battle.centreOf("location0");
    // The later clicks arrive while the menu is still opening and must not land on an item.
    for (int clicks = 0; clicks < 3; ++clicks)
        battle.click(marker);
    battle.advance(1);
    battle.click(BattleFixture::OPEN_GROUND);
    battle.advance(0.5);
    EXPECT_EQ(battle.world().cache(), 300);

    battle.openMenu(0);
    // The place is noted while the menu is open. The two clicks then follow while it is closing,
    // enough for a finger to preview and buy if the items still reacted.
    const display::Point item = battle.centreOf("item100");
    battle.click("itemClose");
    battle.click(item);
    battle.click(item);
    EXPECT_EQ(battle.world().cache(), 300);
}

TEST(RingMenu, AFingerPreviewsWithItsFirstTap) {
    BattleFixture battle(Controls::Touch);
    battle.begin();
    battle.openMenu(0);

    battle.click("item100");
    // A tap on another item moves the preview there instead of confirming the first.
    battle.click("item300");
    battle.advance(0.3);
    EXPECT_EQ(battle.itemAt(0), 0);
    EXPECT_EQ(battle.find("tooltip100"), nullptr);
    EXPECT_TRUE(battle.shows("tooltip300"));

    battle.click("item300");
    EXPECT_EQ(battle.itemAt(0), 300);
    EXPECT_EQ(battle.find("tooltip300"), nullptr);
}

TEST(RingMenu, AHoverShowsTheNameAndThenTheCard) {
    BattleFixture battle;
    battle.begin();
    battle.order(0, 100);

    battle.moveTo(battle.centreOf("location0"));
    battle.advance(1);
    EXPECT_TRUE(battle.shows("minitooltip100"));
    EXPECT_FALSE(battle.shows("tooltip100"));
    // The name shows after 1 second of hovering; by 2.5 seconds the card has taken its place.
    battle.advance(1.5);
    EXPECT_FALSE(battle.shows("minitooltip100"));
    EXPECT_TRUE(battle.shows("tooltip100"));

    battle.moveTo(BattleFixture::OPEN_GROUND);
    EXPECT_EQ(battle.find("tooltip100"), nullptr);
}

TEST(RingMenu, ASaleRightAfterAPurchaseLeavesTheMarker) {
    BattleFixture battle;
    battle.begin();
    world::Location& location = *battle.world().getLocations().front();

    battle.game().orders().order(location, 100);
    // One frame lets the purchase begin to show, so the sale arrives in the middle of that change.
    // The marker must win in the end.
    battle.step();
    battle.game().orders().order(location, 0);
    battle.advance(1);

    EXPECT_TRUE(battle.shows("marker0"));
    EXPECT_FALSE(battle.shows("label0"));
}

void expectReadableCard(BattleFixture& battle, int item) {
    // Needs touch controls, under which one tap merely previews. With a mouse this click would buy
    // the item.
    battle.click(fmt::format("item{}", item));
    const std::string card = fmt::format("tooltip{}", item);
    SCOPED_TRACE(card);
    EXPECT_TRUE(battle.isOnScreen(card));
    for (const auto* text : battle.get<display::Container>(card).findAll<display::TextField>())
        EXPECT_TRUE(!text->overflows() && text->missingGlyphs().empty()) << text->text();
}

/// Opens the menu of every step of the upgrade tree in turn, and looks at the card of each item.
void expectReadableMenus(BattleFixture& battle, int location) {
    SCOPED_TRACE(fmt::format("location {}", location));
    world::Location& place = *battle.world().getLocations().at(static_cast<std::size_t>(location));
    // A locked item shows no card, so 210 is unlocked to have its card checked as well.
    battle.world().upgradeTree().enable(210);
    // Items are set directly, without money. The leading 0 empties the location, whatever an
    // earlier call left there.
    for (const int standing : {0, 100, 110, 120, 140, 200, 210, 220, 240, 300, 310, 320, 340}) {
        place.upgradeSkill(standing);
        battle.advance(0.5);
        battle.openMenu(location);
        EXPECT_TRUE(battle.isOnScreen("locationMenu"));
        for (const int item : place.availableSkills())
            expectReadableCard(battle, item);
        battle.click("itemClose");
    }
}

TEST(RingMenu, EveryCardIsWhollySeenInACornerInBothLanguages) {
    BattleFixture battle(Controls::Touch);
    battle.begin();
    for (const data::Locale locale : data::AVAILABLE_LOCALES) {
        // The menus are opened after the switch, so their texts are built in the new language.
        data::GlobalVars::getInstance().locale = locale;
        expectReadableMenus(battle, 2);
    }
    EXPECT_THAT(battle.missingContent(), testing::IsEmpty());
}

TEST(RingMenu, EveryCardIsWhollySeenOnASmallScreen) {
    BattleFixture battle(Controls::Touch, SMALL_SCREEN);
    battle.begin();
    // Confirms that the window really is small enough for the enlarged HUD; otherwise the test
    // would repeat the ordinary case.
    EXPECT_DOUBLE_EQ(battle.get("moneyPanel").scaleX(), 1.5);
    for (const int location : {0, 1})
        expectReadableMenus(battle, location);
}

/// What keeps the cards clear of the panels knows each panel's place to a tenth of a point, at either scale.
TEST(HudLayout, MovesABoxJustOutFromUnderEachCornerPanel) {
    for (const support::HarnessOptions window : {BattleFixture::SMALL_WINDOW, SMALL_SCREEN}) {
        BattleFixture battle(Controls::Mouse, window);
        battle.begin();
        for (const char* name : {"moneyPanel", "wavePanel", "panelHelpers", "panelManageGame"}) {
            SCOPED_TRACE(fmt::format("{} in {}x{}", name, window.pixelWidth, window.pixelHeight));
            const display::Rect panel = battle.get(name).stageBounds();
            // A box of 2 by 2 points that starts at the panel's centre, so it is certainly covered
            // and has to be moved.
            const display::Rect box{panel.center().x, panel.center().y, 2, 2};
            const display::Rect placed = box.translated(game::shiftIntoView(box, 0));
            // The shrunken panel must not touch the moved box, and the grown one must. For a panel
            // that ends at x = 200, a box pushed out to the right starts between 199.9 and 200.1.
            EXPECT_TRUE(placed.intersected(panel.inflated(-0.1, -0.1)).empty());
            EXPECT_FALSE(placed.intersected(panel.inflated(0.1, 0.1)).empty());
        }
    }
}

} // namespace
} // namespace play
