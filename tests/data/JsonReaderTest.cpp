/*
 * Checks JsonReader, which wraps a parsed document and remembers the path to each value. Reading
 * is lenient about how numbers and flags are written, but a value that cannot be used raises a
 * DataError that starts with the file name and, for a single value, its path.
 */
#include "data/JsonReader.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>

namespace data {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(JsonReader, ReadsLooseNumbersAndFlagsAndKeepsTheOrderOfMembers) {
    // The text starts with a UTF-8 byte order mark, which the parser has to skip.
    const auto file = JsonReader::parse("\xEF\xBB\xBF"
                                        R"({"z": "2.9", "b": 0, "a": "", "n": null, "y": "0"})",
                                        "f");
    EXPECT_EQ(file["z"].number(), 2.9);
    EXPECT_EQ(file["z"].integer(), 2);
    // A null member counts as missing, so the fallback applies.
    EXPECT_EQ(file.numberOr("n", 7), 7);
    EXPECT_FALSE(file["b"].flag() || file["a"].flag() || file.flagOr("n", false));
    // As a text "0" is true because it is not empty, while the number 0 above is false.
    EXPECT_TRUE(file["y"].flag());
    EXPECT_EQ(file.members().front().first, "z");
}

TEST(JsonReader, ErrorsNameTheFileTheKeyAndWhatWasExpected) {
    static constexpr Word<int> COLOURS[] = {{"red", 1}, {"green", 2}};
    const auto file =
        JsonReader::parse(R"({"list": [{"n": "12x", "big": 1e30, "inf": "inf"}], "c": "blue"})", "f.json");
    const auto item = file["list"].items()[0];
    // Each reader returns int so that one table can hold them all. The path is built up by the
    // calls: items()[0] of "list" and then "n" give list[0].n. The value 1e30 is a number but does
    // not fit an int, and the text "inf" is not taken as a number at all.
    const std::pair<std::function<int()>, const char*> cases[] = {
        {[&] { return item["n"].integer(); }, R"(f.json: list[0].n: expected a number, found "12x")"},
        {[&] { return item["big"].integer(); }, "f.json: list[0].big: expected a whole number"},
        {[&] { return item["inf"].integer(); }, "f.json: list[0].inf: expected a number"},
        {[&] { return item["gone"].integer(); }, "f.json: list[0].gone: required, but missing"},
        {[&] { return file["list"].integerOr("n", 0); }, "f.json: list: expected an object, found a list"},
        {[&] { return file["c"].choice(COLOURS); }, R"(f.json: c: expected one of "red", "green", found "blue")"},
    };
    for (const auto& [read, text] : cases)
        EXPECT_THAT(read, ThrowsMessage<DataError>(StartsWith(text)));
}

TEST(JsonReader, KeepsOnlyTheTopMembersAskedForAndStillRefusesABrokenText) {
    // The filter looks at the top level only. The "waves" inside "texts" stays although the outer
    // one is dropped, and the "id" inside "path" does not stand in for the real one.
    constexpr std::array<std::string_view, 2> MEMBERS = {"texts", "id"};
    const auto level = JsonReader::parse(
        R"({"waves": [1, {"texts": 2}], "texts": {"en": {"name": "Ford", "waves": 3}}, "path": {"id": 4}, "id": 5})",
        "level.json", MEMBERS);
    EXPECT_FALSE(level.has("waves"));
    EXPECT_FALSE(level.has("path"));
    EXPECT_EQ(level["texts"]["en"]["name"].text(), "Ford");
    EXPECT_EQ(level["texts"]["en"]["waves"].integer(), 3);
    EXPECT_EQ(level["id"].integer(), 5);
    // The fault lies in a member that is not asked for, so skipped parts still have to be parsed.
    EXPECT_THROW((void)JsonReader::parse(R"({"texts": {}, "waves": [1,})", "level.json", MEMBERS), DataError);
}

TEST(JsonReader, RefusesBrokenAndEndlesslyNestedDocuments) {
    // The number 1e999 is too large for a double, and 100000 open brackets must end in an error
    // rather than exhaust the stack.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1e999"), std::string(100'000, '[')})
        EXPECT_THAT([&] { return JsonReader::parse(text, "f.json"); },
                    ThrowsMessage<DataError>(StartsWith("f.json: ")));
    // Brackets inside a quoted text are not nesting.
    EXPECT_NO_THROW(static_cast<void>(JsonReader::parse('"' + std::string(100, '[') + '"', "f.json")));
}

} // namespace
} // namespace data
