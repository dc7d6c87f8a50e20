/*
 * Checks the wording helpers and the lookup of translated texts: plural forms, padded numbers,
 * times and placeholders. Lookups go through static calls, which follow the locale set in
 * GlobalVars unless one is passed.
 */
#include "data/Text.h"

#include "base/Math.h"
#include "data/GlobalVars.h"
#include "data/Resources.h"

#include <gmock/gmock.h>

namespace data {
namespace {

TEST(Text, ChoosesPluralForms) {
    const std::string forms[] = {"a", "b", "c"};
    const auto formsOf = [&](std::initializer_list<int> numbers, const char* language) {
        std::string chosen;
        for (const int number : numbers)
            chosen += Text::declension(number, forms, language);
        return chosen;
    };
    // In Russian the last digit decides, except for the teens: 21 takes the first form and 22 the
    // second, but 11, 14 and 111 take the third.
    EXPECT_EQ(formsOf({1, 21, 101, 2, 22, 104, 0, 5, 11, 14, 20, 111}, "ru"), "aaabbbcccccc");
    EXPECT_EQ(formsOf({1, 0, 21}, "EN"), "abb");
    EXPECT_EQ(formsOf({5}, "de"), "a");
    // Russian 5 wants a third form, but only two are given, so the last is used. Brackets without
    // a bar stay as they are.
    EXPECT_EQ(Text::withCount("%s (tank | tanks) (heavy)", 5, "ru"), "5 tanks (heavy)");
}

TEST(Text, FormatsNumbersAndTimes) {
    EXPECT_EQ(Text::zeroPad(7, 2), "07");
    EXPECT_EQ(Text::zeroPad(123, 2), "123");
    EXPECT_EQ(TimeFormat::format(3725.9), "01:02:05");
    EXPECT_EQ(TimeFormat::format(base::NOT_A_NUMBER), "00:00:00");
}

TEST(Resources, GivesTheTextOfTheLocaleOrSaysThatThereIsNone) {
    GlobalVars globals;
    const Resources resources;
    // The backslash and n are two characters here and become one line break. A lone brace is left
    // alone.
    EXPECT_EQ(Text::replacePlaceholders("{START}\\n{NO_SUCH} {"), "Start\n#NO_SUCH not defined {");
    globals.locale = Locale::Russian;
    EXPECT_EQ(Resources::getText("EASY", Locale::English), "Recruit");
    EXPECT_NE(Resources::getText("EASY"), "Recruit");
}

TEST(Resources, EveryTextIsInEveryLanguage) {
    const Resources resources;
    for (const auto& [key, translations] : resources.texts())
        EXPECT_THAT(translations, testing::Each(testing::Not(testing::IsEmpty()))) << key;
}

} // namespace
} // namespace data
