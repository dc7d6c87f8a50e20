#include "base/Files.h"
#include "fuzz/Targets.h"

#include <gtest/gtest.h>

namespace fuzz {

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

namespace {

using Corpus = testing::TestWithParam<Target>;

// A seed that is no longer accepted would leave the fuzzer at the door, so the names say what is to happen.
TEST_P(Corpus, IsReadOrRefusedWithoutHarm) {
    const auto folder = std::filesystem::path(SOURCE_DIR) / "tests/fuzz/corpus" / GetParam().name;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(file.filename());
        const bool good = !file.filename().string().starts_with("bad-");
        EXPECT_EQ(GetParam().run(base::readFile(file).value()), good);
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(TARGETS), testing::PrintToStringParamName());

} // namespace
} // namespace fuzz
