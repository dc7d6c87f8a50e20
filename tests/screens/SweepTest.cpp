/*
 * Walks through the map, briefings, skills, achievements and encyclopedia at three window sizes in
 * each available language. Every view it stops at is checked for text faults, and chosen ones are
 * also saved as pictures. Progress is set up through wins before the map opens, so that locked,
 * partly played and finished states all come into view.
 */
#include "screens/MenuFixture.h"

namespace screens {
namespace {

/// Visits every page of every screen. The pictures are saved in the build folder, to be looked at.
class SweepTest : public testing::TestWithParam<support::MediaOptions>, public MenuFixture {
protected:
    SweepTest() : MenuFixture(GetParam()) {}

    void check(const std::string& view) { EXPECT_THAT(textFaults(), testing::IsEmpty()) << view; }

    void photograph(const std::string& view) {
        check(view);
        saveScreenshot(fmt::format(BUILD_DIR "/screenshots/menus/{}x{}-{}/{}.png", geometry.deviceWidth,
                                   geometry.deviceHeight, data::localeCode(globals.locale), view));
    }

    /// Chooses each icon of a help screen.
    void browseCards(const std::string& screen) {
        for (const auto& icon : get<display::Container>(screen).children())
            if (icon->useHandCursor()) {
                go(icon->name());
                check(icon->name());
            }
    }

    void brief(const std::string& tile) {
        go(tile);
        click("minimap");
        check(tile);
    }

    // Runs after each test, so content found missing on any view of the walk fails it once, at the
    // end.
    void TearDown() override { EXPECT_THAT(missingContent(), testing::IsEmpty()); }
};

TEST_P(SweepTest, MapAndBriefings) {
    // For levels 1 to 5 the second argument runs 3, 3, 2, 2, 2 and the third 3, 2, 1, 3, 2, which
    // gives the map a mixture of results.
    for (int number = 1; number <= 5; ++number)
        win(number, 3 - number / 3, 3 - (number - 1) % 3);
    openMap();
    photograph("map");
    go("page2");
    photograph("survival-locked");

    winUpTo(16);
    openMap();
    photograph("survival");
    for (const char* tile : {"addonpreview1", "addonpreview2"}) {
        brief(tile);
        photograph("briefing-survival");
        go("btnBack");
    }
    for (int number = 16; number >= 1; --number) {
        // A page holds eight levels: 16 to 9 give page1, as 15 / 8 = 1, and 8 to 1 give page0.
        go("page" + std::to_string((number - 1) / 8));
        check("map");
        brief("lvlpreview" + std::to_string(number));
        click("selected");
        if (number == 4)
            photograph("briefing");
        go("btnBack");
    }
}

TEST_P(SweepTest, SkillsAndAchievements) {
    winUpTo(4);
    // Wins the three Kill tiers directly in the slot, without playing for them.
    for (int tier = 1; tier <= 3; ++tier)
        save.getslotInfo(0).achievements.win(progress::AchievementGroup::Kill, tier);
    openMap();

    go("btnUpgrades");
    for (const data::SkillInfo& skill : resources.tables().getGlobalSkills()) {
        const std::string name = fmt::format("{}_{}", skill.name, skill.net);
        moveTo(get(name).stageBounds().center());
        check(name);
        // Every skill has its hint checked, but only odd ones in column 1 of the first two rows
        // are bought, so the picture shows bought and unbought skills together.
        if (skill.row <= 2 && skill.column == 1 && skill.net % 2 == 1)
            go(name);
    }
    // The pointer stays here, so the picture includes a hint.
    moveTo(get("REPLENISH_1").stageBounds().center());
    photograph("skills");
    go("btnBack");

    go("btnAchiev");
    for (int page = 0; page < 6; ++page) {
        go("page" + std::to_string(page));
        photograph("achievements" + std::to_string(page));
    }
}

TEST_P(SweepTest, Encyclopedia) {
    openMap();
    go("btnHelp");
    photograph("encyclopedia");
    for (const std::string category : {"Towers", "Enemies", "Misc"}) {
        go(category);
        settle();
        photograph("help" + category);
        browseCards("help" + category);
        go("btnBack");
    }
}

// Pairs each size with each locale; with two locales there would be 3 * 2 = 6 variants.
std::vector<support::MediaOptions> everySizeAndLanguage() {
    std::vector<support::MediaOptions> variants;
    for (const auto& [width, height] : {std::pair{800, 500}, {1024, 768}, {1920, 1080}})
        for (const data::Locale locale : data::AVAILABLE_LOCALES)
            variants.push_back({.pixelWidth = width, .pixelHeight = height, .locale = locale});
    return variants;
}

INSTANTIATE_TEST_SUITE_P(Menus, SweepTest, testing::ValuesIn(everySizeAndLanguage()), [](const auto& variant) {
    // GoogleTest needs a distinct name for each variant. The width is enough to tell the sizes
    // apart, as no two share one.
    return fmt::format("{}_{}", variant.param.pixelWidth, data::localeCode(variant.param.locale));
});

} // namespace
} // namespace screens
