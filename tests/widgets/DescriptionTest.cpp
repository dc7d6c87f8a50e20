/*
 * Checks the texts that describe items and units: how numbers are written, how skills change the
 * values, and that the content exists in each language. The tests build descriptions on the loaded
 * tables and change the shared state, settings or locale that these read.
 */
#include "support/media/MediaFixture.h"
#include "widgets/descriptions/LocationDescription.h"
#include "widgets/descriptions/NumberFormat.h"

#include <gmock/gmock.h>

namespace widgets {
namespace {

struct DescriptionTest : testing::Test, support::MediaFixture {
    DescriptionTest() : MediaFixture({.atlases = false}) {}
};

TEST_F(DescriptionTest, NumbersLoseOnlyTheZerosOfTheirFraction) {
    // Rounding to two digits gives 1.70, which loses its last zero; the zeros of 100 stand before
    // the point and stay.
    EXPECT_EQ(formatNumber(1.699, 2), "1.7");
    EXPECT_EQ(formatNumber(100, 1), "100");
    EXPECT_EQ(formatNumber(20.000001, 0), "20");
}

TEST_F(DescriptionTest, SkillsOfTheItemsOwnLineApplyUnlessIgnored) {
    LocationDescription rifleman(100);
    // Read before the skill is applied, to compare with afterwards.
    const std::string otherLine = LocationDescription(200).getSpawntime();
    progress::SkillTree tree;
    tree.setSkill(*resources.tables().findSkill("SPAWNTIME", data::NET_SMALL_ARMS), 1);
    state.applySkills(tree, 0);

    // The skill cuts 9 s by a fifth, to 7.2 s.
    EXPECT_EQ(rifleman.describe()->rows.at(4).value, "7.2 s");
    EXPECT_EQ(LocationDescription(200).getSpawntime(), otherLine);
    rifleman.setIgnoreSkills(true);
    EXPECT_EQ(rifleman.getSpawntime(), "9");
}

TEST_F(DescriptionTest, EveryItemButTheReconOnesIsDescribedInBothLanguages) {
    for (const data::Locale locale : data::AVAILABLE_LOCALES) {
        globals.locale = locale;
        for (const int item : data::ITEM_CODES)
            EXPECT_EQ(LocationDescription(item).describe().has_value(), item < 300) << item;
    }
    EXPECT_THAT(missingContent(), testing::IsEmpty());
    EXPECT_EQ(LocationDescription(140).upgradeLevel(), "III");
    EXPECT_THROW(LocationDescription(160), base::Error);
    EXPECT_THAT([] { UnitDescription("Nobody"); },
                testing::ThrowsMessage<base::Error>(testing::StrEq("There are no units #Nobody")));
}

} // namespace
} // namespace widgets
