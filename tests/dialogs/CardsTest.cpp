/*
 * Opens the enemy and tower cards on the real tables and reads back the texts they show. The
 * fixture supplies the locale, the tables and the tree that holds the open cards, and textOf finds
 * a field by its name. Tests that open several cards empty the tree after each, so that checks see
 * one card at a time. The literal words expected here are the English ones.
 */
#include "dialogs/DialogsFixture.h"
#include "dialogs/cards/EnemyInfo.h"
#include "dialogs/cards/TowerInfo.h"
#include "game/tooltips/InteligenceTooltip.h"
#include "widgets/descriptions/NumberFormat.h"

namespace dialogs {
namespace {

using data::Resources;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using CardsTest = DialogsFixture;

TEST_F(CardsTest, EveryCardIsCompleteAndFitsInBothLanguages) {
    for (const data::Locale locale : data::AVAILABLE_LOCALES) {
        globals.locale = locale;
        for (const auto& [code, unit] : resources.tables().units()) {
            if (unit.defaultSide != data::Side::Attacker)
                continue;
            open<EnemyInfo>(code);
            EXPECT_THAT(textFaults(), IsEmpty()) << code;
            // A "%s" still visible would mean that the special text was shown without its value
            // filled in.
            EXPECT_THAT(textOf("special"), Not(HasSubstr("%s")));
            vectorTree().removeChildren();
        }
        for (const int item : data::ITEM_CODES) {
            const auto& card = open<TowerInfo>(item);
            EXPECT_THAT(textFaults(), IsEmpty()) << item;
            // Both languages have to fit the standard card; longer text may not stretch it by more
            // than one unit.
            EXPECT_NEAR(card.height(), TowerInfo::DEFAULT_HEIGHT, 1);
            vectorTree().removeChildren();
        }
    }
    // Asked once at the end, this covers the content missed by any card opened above.
    EXPECT_THAT(missingContent(), IsEmpty());
}

TEST_F(CardsTest, AnUnarmedEnemyHasDashesAndACarrierItsFootnote) {
    open<EnemyInfo>("TerroristATV");
    EXPECT_EQ(textOf("DAMAGE"), " - ");
    EXPECT_THAT(textOf("SPEED"), StartsWith(Resources::getText("ULTRAFAST")));
    EXPECT_EQ(textOf("SPAWN"), "No");
    vectorTree().removeChildren();

    open<EnemyInfo>("TerroristTruck");
    // The expected footnote is taken from the table, so other numbers in the data do not break the
    // test. The star after "Yes" points to that footnote in the special text.
    const data::SpawnInfo& spawn = resources.tables().getUnitInfo("TerroristTruck").spawn.value();
    EXPECT_EQ(textOf("SPAWN"), "Yes*");
    EXPECT_EQ(textOf("SPECIALSKILL"), "No");
    EXPECT_THAT(textOf("special"), HasSubstr(std::to_string(spawn.capacity)));
    EXPECT_THAT(textOf("special"), HasSubstr(Resources::getText(spawn.unit->code + "NAME")));
}

// TerroristATV2 at exactly 7 is "Very fast" and not "Extreme", and TerroristMaleRPK at exactly 3
// is "Slow" and not "Average". These speeds come from the unit table, so changing one there means
// changing its line here.
TEST_F(CardsTest, TheSpeedWordIsTheFirstWhoseBoundTheSpeedPassesStrictly) {
    // Bounds from the fastest down: above 7, 5.5, 4.5, 3 and 2; a speed on a bound takes the slower word.
    for (const auto& [code, word, speed] : {std::tuple{"TerroristATV", "Extreme", "8.5"},
                                            {"TerroristATV2", "Very fast", "7"},
                                            {"TerroristJeepB", "Very fast", "5.6"},
                                            {"TerroristJeepBS", "Fast", "5.4"},
                                            {"TerroristTruck", "Average", "4.4"},
                                            {"TerroristMaleSVD", "Average", "3.2"},
                                            {"TerroristMaleRPK", "Slow", "3"},
                                            {"TerroristT54", "Slow", "2.3"}}) {
        open<EnemyInfo>(code);
        EXPECT_EQ(textOf("SPEED"), std::string(word) + " (" + speed + ")") << code;
        vectorTree().removeChildren();
    }
}

TEST_F(CardsTest, TheArmourIsShownInMillimetres) {
    // The table holds metres.
    for (const auto& [code, millimetres] :
         {std::pair{"TerroristATV", 1.0}, {"TerroristArmoredTruck", 25.0}, {"TerroristT54", 800.0}}) {
        open<EnemyInfo>(code);
        // The field holds a number, a space and more text. Only the part before the space is
        // converted, so 0.025 metres in the table has to show as 25.
        const std::string shown = textOf("ARMOR");
        EXPECT_DOUBLE_EQ(std::stod(shown.substr(0, shown.find(' '))), millimetres) << code << ": " << shown;
        vectorTree().removeChildren();
    }
}

TEST_F(CardsTest, AReconCardShowsTheArmourThatTheTooltipShows) {
    const auto tooltip = game::InteligenceTooltip::getInfo(300).sections[0].rows;
    // The tooltip row is found by its title, which is also the name of the card's field, so the
    // order of rows does not matter.
    const auto armor = std::ranges::find(tooltip, "DARMOR", &game::InteligenceInfo::Row::title);
    // This has to stop the test, since the row is dereferenced below and the end iterator may not
    // be.
    ASSERT_NE(armor, tooltip.end());
    open<TowerInfo>(300);
    // The tooltip's value goes through plainNumber first, so the two must agree as shown text, not
    // just as numbers.
    EXPECT_EQ(textOf("DARMOR"), widgets::plainNumber(armor->value));
}

} // namespace
} // namespace dialogs
