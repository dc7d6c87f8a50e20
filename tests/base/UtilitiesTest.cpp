/*
 * Exercises the small helpers of the base library one by one: worker threads, log capture, random
 * numbers, rounding, compression, digests, files, UTF-8 and the profiler. The tests share no state
 * of their own. Most expectations sit right at an edge, such as a limit one byte too small or a
 * number just below a whole one.
 */
#include "base/Compression.h"
#include "base/Digest.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/Profiler.h"
#include "base/Random.h"
#include "base/Utf8.h"
#include "base/WorkerPool.h"
#include "support/headless/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace base {
namespace {

TEST(WorkerPool, IsIdleOnlyOnceEveryJobHasEnded) {
    WorkerPool pool;
    EXPECT_TRUE(pool.idle());
    std::promise<void> release;
    auto held = WorkerPool::run([gate = release.get_future().share()] { gate.wait(); });
    // Taken or not yet, it is not over.
    EXPECT_FALSE(pool.idle());
    // The pause gives a worker time to take the job, so idle() is asked once right after queueing
    // and once when the job is most likely running. The job cannot end by itself, since it blocks
    // on the gate until release is set.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(pool.idle());
    release.set_value();
    held.wait();
    // A job's future is ready a moment before its worker counts it as ended.
    for (int tries = 0; tries < 1000 && !pool.idle(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(pool.idle());
}

TEST(Log, ACaptureTakesEveryLineUntilItEnds) {
    std::vector<std::string> outer;
    std::vector<std::string> inner;
    {
        const log::Capture first([&](log::Level, std::string_view line) { outer.emplace_back(line); });
        log::info("one {}", 1);
        {
            // The newer capture replaces the older one while it lives instead of adding to it:
            // "two" reaches only inner. Its end hands the log back, so "three" is in outer again.
            const log::Capture second([&](log::Level level, std::string_view line) {
                inner.push_back(fmt::format("{}{}", level == log::Level::Error ? "E " : "", line));
            });
            log::error("two");
        }
        log::warning("three");
    }
    EXPECT_EQ(outer, (std::vector<std::string>{"one 1", "three"}));
    EXPECT_EQ(inner, (std::vector<std::string>{"E two"}));
}

TEST(Random, RepeatsItsKnownSequence) {
    // A seed and its negative give the same sequence.
    for (const int seed : {1, -1}) {
        Random random(seed);
        for (const int expected : {534011718, 237820880, 1002897798, 1657007234, 1412011072})
            EXPECT_EQ(random.nextInt(), expected);
    }

    Random random(1);
    // The fourth number of the sequence comes next at the end, so three were used up here: none by
    // the refused nextMax(-1), one by nextMax(0) and two by the full range. Code that relies on
    // repeatable numbers depends on these counts.
    EXPECT_THROW(random.nextMax(-1), std::invalid_argument);
    EXPECT_EQ(random.nextMax(0), 0);
    random.nextMinMax(INT32_MIN, INT32_MAX);
    EXPECT_EQ(random.nextInt(), 1657007234) << "a refusal draws nothing, the whole range twice";
}

TEST(Math, CutsAnyNumberSafely) {
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(NOT_A_NUMBER), 0);
    EXPECT_EQ(toInt(1e300), INT32_MAX);
    EXPECT_EQ(toInt(-INFINITE), INT32_MIN);
    // Products that are whole or halves on paper come out just below them in binary; true fractions stay fractions.
    constexpr double START_BONUS = 1.15;
    // In binary 200 * 1.15 is about 229.99999999999997, which a plain cast would cut to 229. The
    // tolerance has to be narrow, as 0.999999999999 is only 1e-12 short of 1 and must still give
    // 0.
    for (const auto& [value, cut] : {std::pair(200 * START_BONUS, 230),
                                     {-200 * START_BONUS, -230},
                                     {229.9999999, 229},
                                     {1e-300, 0},
                                     {0.999999999999, 0}})
        EXPECT_EQ(toInt(value), cut) << value;
    // Halves go towards positive infinity, not away from zero: 2.5 becomes 3 but -2.5 becomes -2.
    for (const auto& [value, rounded] : {std::pair(2.5, 3),
                                         {-2.5, -2},
                                         {-2.51, -3},
                                         {NOT_A_NUMBER, 0},
                                         {50 * START_BONUS, 58},
                                         {-50 * START_BONUS, -57},
                                         {2.4999999, 2}})
        EXPECT_EQ(roundHalfUp(value), rounded) << value;
}

TEST(Compression, RoundTripsWithinItsLimitOnly) {
    const Bytes plain(100'000, 'x');
    for (const Compression format : {Compression::Zlib, Compression::RawDeflate}) {
        const Bytes packed = compress(plain, format);
        EXPECT_EQ(uncompress(packed, format, plain.size()), plain);
        // The limit is inclusive: exactly 100000 bytes pass, and a limit of 99999 is an error
        // rather than a shortened result.
        EXPECT_THROW((void)uncompress(packed, format, plain.size() - 1), Error);
        // Two missing bytes at the end have to be noticed in both formats. For zlib they belong to
        // the trailing checksum, so the data may look complete without them.
        EXPECT_THROW((void)uncompress(ByteView(packed).first(packed.size() - 2), format, plain.size()), Error);
        EXPECT_TRUE(uncompress(compress({}, format), format, 0).empty());
    }
}

TEST(Digest, MatchesTheStandard) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
    const support::TemporaryDirectory folder;
    // The folder "a" does not exist yet, so this write has to create it. The next one then fails
    // because its target is a folder.
    writeFileAtomically(folder.path() / "a/b", asBytes("content"));
    EXPECT_THROW(writeFileAtomically(folder.path() / "a", asBytes("over a folder")), Error);

    EXPECT_EQ(asText(*readFile(folder.path() / "a/b")), "content");
    // Only "a" may be left at the top level; a temporary file forgotten by the failed write would
    // make this 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    // The file has 7 bytes, and a limit of 3 is an error, not a partial read.
    EXPECT_THROW((void)readFile(folder.path() / "a/b", 3), Error);
}

TEST(Utf8, CountsCharactersAndSurvivesBadBytes) {
    EXPECT_EQ(utf8::toUpper("ёж и éa—1"), "ЁЖ И ÉA—1");
    // The prefix counts characters: two Cyrillic letters are four bytes.
    EXPECT_EQ(utf8::prefix("привет", 2), "пр");
    EXPECT_EQ(utf8::encode(utf8::decode("a€𝄞")), "a€𝄞");
    // A lead byte without its continuation becomes one replacement character and the z after it
    // survives. The three bad bytes that follow give two replacements, not three.
    EXPECT_EQ(utf8::decode("\xD0z\x80\xC0\x80"), U"\uFFFDz\uFFFD\uFFFD");
}

TEST(Profiler, AveragesItsLastDurations) {
    Profiler profiler(3);
    for (const int milliseconds : {10, 20, 30, 40}) {
        // Starting at the clock's epoch makes each stop time equal to the duration. With room for
        // 3, the 10 drops out and (20 + 30 + 40) / 3 is 30; all four would give 25.
        profiler.start({});
        profiler.stop(Profiler::Clock::time_point(std::chrono::milliseconds(milliseconds)));
    }
    EXPECT_DOUBLE_EQ(profiler.averange(), 30);
}

TEST(WorkerPool, ForEachCallsEveryIndexOnceAlsoFromAWorker) {
    const WorkerPool pool;
    constexpr std::size_t COUNT = 200;
    // Jobs that each wait for a round of their own keep every worker busy, so the rounds cannot rely on free threads.
    std::vector<std::future<std::vector<int>>> rounds;
    for (int round = 0; round < 8; ++round)
        rounds.push_back(WorkerPool::run([] {
            std::vector<std::atomic<int>> calls(COUNT);
            WorkerPool::forEach(COUNT, [&](std::size_t index) {
                calls[index] += 1;
                std::this_thread::yield();
            });
            return std::vector<int>(calls.begin(), calls.end());
        }));
    for (auto& round : rounds) {
        // The timeout turns a deadlock between rounds and workers into a failed check, since get()
        // alone would wait without end.
        ASSERT_EQ(round.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "a round never finished";
        EXPECT_EQ(round.get(), std::vector<int>(COUNT, 1));
    }

    std::atomic<int> finished = 0;
    EXPECT_THROW(WorkerPool::forEach(COUNT,
                                     [&](std::size_t index) {
                                         // Index 17 throws before it is counted, so 199 calls
                                         // finish. The error reaches the caller, yet it must not
                                         // cancel the remaining indices.
                                         if (index == 17)
                                             throw Error("band {}", index);
                                         ++finished;
                                     }),
                 Error);
    EXPECT_EQ(finished, COUNT - 1) << "the others still ran";
}

} // namespace
} // namespace base
