/*
 * Opens the help from the level map and checks its tower cards, enemy cards and the text of the
 * field manual. The card tests click icons without settling, so that a second click or a step back
 * lands while a card is still moving. The manual test builds its own menus for each locale and
 * input kind.
 */
#include "dialogs/cards/EnemyInfo.h"
#include "dialogs/cards/TowerInfo.h"
#include "screens/MenuFixture.h"

namespace screens {
namespace {

struct HelpTest : testing::Test, MenuFixture {
    HelpTest() {
        openMap();
        go("btnHelp");
    }
};

TEST_F(HelpTest, CardsComeFromTheSideOfTheirIconOneChangeAtATime) {
    go("Towers");
    settle();
    for (const auto& [item, fromAbove] : {std::pair{"L230", true}, {"L240", true}, {"L150", false}}) {
        click(item);
        // Comes while the card for `item` is still sliding in, so it has to be ignored: after
        // settling, the card shown is still that of `item`.
        click("L350");
        const dialogs::TowerInfo& card = *findAll<dialogs::TowerInfo>().back();
        // Read before settling, this is where the card enters. A start above the resting place has
        // the smaller y.
        const double startY = card.y();
        settle();
        EXPECT_EQ(card.skill(), item);
        EXPECT_EQ(startY < card.y(), fromAbove) << item;
        EXPECT_EQ(findAll<dialogs::TowerInfo>().size(), 1);
    }
}

TEST_F(HelpTest, BackDuringAChangeLeavesNoCardBehind) {
    go("Enemies");
    EXPECT_EQ(findAll<dialogs::EnemyInfo>().at(0)->unitCode(), "TerroristRebel");
    // A plain click leaves the change running when the back button is pressed.
    click("TerroristSAU");
    go("btnBack");
    EXPECT_THAT(findAll<dialogs::EnemyInfo>(), testing::IsEmpty());
    EXPECT_TRUE(shows("encyclopedia"));
}

/// The strikes have keys of their own, which a touch screen lacks.
TEST(FieldManual, NamesTheStrikesKeysOnlyWhereThereIsAKeyboard) {
    for (const data::Locale locale : data::AVAILABLE_LOCALES)
        for (const bool touch : {false, true}) {
            MenuFixture menus({.locale = locale, .touch = touch});
            menus.openMap();
            menus.go("btnHelp");
            menus.go("Misc");
            std::string texts;
            // The line break keeps the end of one field and the start of the next from forming the
            // key text together.
            for (const display::TextField* text : menus.findAll<display::TextField>())
                texts += text->text() + "\n";
            const std::string key = locale == data::Locale::Russian ? "(клавиша 1)" : "(key 1)";
            // On a touch screen the text must be missing, elsewhere present, so "not found" has to
            // equal `touch`.
            EXPECT_EQ(texts.find(key) == std::string::npos, touch) << data::localeCode(locale) << texts;
            EXPECT_EQ(texts.find("{"), std::string::npos) << texts;
        }
}

} // namespace
} // namespace screens
