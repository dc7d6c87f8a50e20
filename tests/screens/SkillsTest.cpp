/*
 * Buys skills on the upgrades screen with the mouse and by touch, and checks what is shown, what
 * is stored and what is refunded. The fixture wins level 1 first, which gives three stars to
 * spend.
 */
#include "screens/MenuFixture.h"
#include "widgets/buttons/Buttons.h"

namespace screens {
namespace {

class SkillsTest : public testing::Test, public MenuFixture {
protected:
    explicit SkillsTest(bool touch = false) : MenuFixture({.touch = touch}) {
        win(1);
        openMap();
        go("btnUpgrades");
    }

    bool lit(const std::string& skill) { return get("frame" + skill).alpha() == 1; }
};

struct TouchSkillsTest : SkillsTest {
    TouchSkillsTest() : SkillsTest(true) {}
};

TEST_F(SkillsTest, OneClickBuysAndOnlyDoneStores) {
    go("RANGE_1");
    // One of the three stars is spent on the screen; leaving with btnBack gives it back, so the
    // state still has 3.
    EXPECT_EQ(textOf("freestars"), "2");
    go("btnBack");
    EXPECT_EQ(state.getStars(), 3);

    go("btnUpgrades");
    go("RANGE_2");
    go("btnReset");
    go("RANGE_1");
    go("btnDone");
    // Only the choice made after the reset is stored: RANGE_1 as the factor 1.1, its 10% hint, and
    // 0 for RANGE_2. Two stars remain for the label.
    EXPECT_EQ(state.getSkill(data::Skill::Range, 1), 1.1);
    EXPECT_EQ(state.getSkill(data::Skill::Range, 2), 0);
    EXPECT_EQ(get<widgets::ButtonUpgrades>("btnUpgrades").label(), "Upgrades (2)");
}

TEST_F(SkillsTest, HintsShowTheValueInItsUnit) {
    for (const auto& [skill, value] : {std::pair<std::string, const char*>{"RANGE_1", " 10%"},
                                       {"SPAWNTIME_1", " 20%"},
                                       {"ARMOR_1", " 2 "},
                                       {"CTCHANCE_1", " 20%"}}) {
        moveTo(get(skill).stageBounds().center());
        const auto texts = get<display::Container>("hint" + skill).findAll<display::TextField>();
        EXPECT_THAT(texts.at(0)->text(), testing::HasSubstr(value));
    }
}

TEST_F(TouchSkillsTest, TheFirstTapExplainsTheSecondBuysAndTheThirdRefunds) {
    click("RANGE_1");
    EXPECT_TRUE(shows("hintRANGE_1"));
    // This tap ends the explanation, so the next tap on RANGE_1 explains again instead of buying.
    click("freestars");
    click("RANGE_1");
    EXPECT_FALSE(lit("RANGE_1")) << "a tap elsewhere starts over";
    click("RANGE_1");
    click("DMG_1");
    click("DMG_1");
    EXPECT_TRUE(lit("RANGE_1") && lit("DMG_1"));
    click("RANGE_1");
    // DMG_1 was not tapped again, yet it is refunded together with RANGE_1.
    EXPECT_FALSE(lit("RANGE_1") || lit("DMG_1"));
}

} // namespace
} // namespace screens
