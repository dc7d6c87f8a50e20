/*
 * Runs purchases, removals and resets against a shop built on the data tables, treating the free
 * stars as a running balance. Each test starts from an empty tree and 7 stars, buys through the
 * fixture's helper, and then compares the balance, the next row or the whole tree.
 */
#include "progress/SkillShop.h"

#include "data/tables/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace progress {
namespace {

class SkillShopTest : public testing::Test {
protected:
    // The net must have a skill at that row and column, since the search result is dereferenced as
    // it is.
    const data::SkillInfo& skillAt(int net, int row, int column = 1) const {
        return *std::ranges::find_if(tables.getNetInfo(net), [&](const data::SkillInfo& skill) {
            return skill.row == row && skill.column == column;
        });
    }

    // Reports ownership after the attempt, so it is also true for a skill that was bought earlier.
    bool buy(int net, int row, int column = 1) {
        shop.tryAddSkill(skillAt(net, row, column));
        return shop.isBought(skillAt(net, row, column));
    }

    data::Tables tables;
    SkillShop shop{tables, {}, 7};
};

TEST_F(SkillShopTest, SellsOneSkillForEachRowFromTheBottomUpWhileTheStarsLast) {
    EXPECT_FALSE(buy(1, 2));
    EXPECT_TRUE(buy(1, 1) && buy(1, 2, 2));
    EXPECT_FALSE(buy(1, 2, 1));
    EXPECT_TRUE(buy(1, 3) && buy(1, 4));
    EXPECT_EQ(shop.freeStars(), 2);
    EXPECT_FALSE(buy(1, 5));

    // Rows 3 and 4 go with row 2: the three give back 4 stars, 2 + 4 = 6, and row 1 keeps its 1.
    shop.tryRemoveSkill(1, 2);
    EXPECT_EQ(shop.freeStars(), 6);
    EXPECT_EQ(shop.nextRow(1), 2);
}

TEST_F(SkillShopTest, SpendsTheLastStarsOnASkillThatCostsExactlyThat) {
    // The first skill of net 1 wears a one-star badge, so a player with one star left can still take it.
    shop.reset(1);
    EXPECT_TRUE(buy(1, 1));
    EXPECT_EQ(shop.freeStars(), 0);
}

TEST_F(SkillShopTest, AStrikeNetKeepsToTheColumnOfItsFirstRow) {
    EXPECT_TRUE(buy(4, 1, 2));
    EXPECT_FALSE(buy(4, 2, 1));
    EXPECT_TRUE(buy(4, 2, 2));
    shop.tryRemoveSkill(4, 1);
    EXPECT_TRUE(buy(4, 1, 1));
}

TEST_F(SkillShopTest, RefundsWhatWasPaidAndResetsToAllStarsWon) {
    SkillTree bought;
    // Records 5 stars paid for a skill the table sells for 1, so a refund at the table's price
    // would give 1.
    bought.setSkill(skillAt(1, 1), 5);
    SkillShop afterPriceCut(tables, bought, 0);
    afterPriceCut.tryRemoveSkill(1, 1);
    EXPECT_EQ(afterPriceCut.freeStars(), 5);

    buy(2, 1);
    shop.reset(12);
    EXPECT_EQ(shop.freeStars(), 12);
    EXPECT_EQ(shop.tree(), SkillTree{});
}

} // namespace
} // namespace progress
