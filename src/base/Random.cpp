/*
 * Draws repeatable numbers from a table in which each new value is the difference of two entries
 * and replaces one of them. The constructor fills and mixes the table from the seed, and `nextInt`
 * walks it. Each draw changes the state, so adding or reordering draws changes the numbers that
 * follow.
 */
#include "base/Random.h"

#include <cstdlib>
#include <random>
#include <stdexcept>

namespace base {
namespace {

constexpr std::int32_t MBIG = 2147483647;
constexpr std::int64_t MSEED = 161803398;

/// a - b, wrapped to 32 bits and then lifted by the modulus when negative.
std::int32_t subtract(std::int64_t a, std::int64_t b) {
    // For example, 3 - 5 gives -2, which becomes 2147483645.
    const auto difference = static_cast<std::int32_t>(a - b);
    return difference < 0 ? difference + MBIG : difference;
}

} // namespace

Random::Random(std::int32_t seed) : _seed(seed) {
    // Widened first, because the lowest 32-bit seed has no positive counterpart. Seeds 5 and -5
    // fill the table alike.
    auto mj = static_cast<std::int32_t>(MSEED - std::abs(std::int64_t{seed}));
    std::int32_t mk = 1;
    _table[LAG] = mj;
    for (std::size_t i = 1; i < LAG; ++i) {
        const std::size_t ii = 21 * i % LAG;
        _table[ii] = mk;
        mk = subtract(mj, mk);
        mj = _table[ii];
    }
    for (int pass = 0; pass < 4; ++pass)
        for (std::size_t i = 1; i <= LAG; ++i)
            _table[i] = subtract(_table[i], _table[1 + (i + 30) % LAG]);
}

std::int32_t Random::systemSeed() {
    return static_cast<std::int32_t>(std::random_device()() >> 1U);
}

std::int32_t Random::nextInt() {
    // Both positions run from 1 to `LAG` and then return to 1.
    _inext = _inext % LAG + 1;
    _inextp = _inextp % LAG + 1;
    return _table[_inext] = subtract(_table[_inext], _table[_inextp]);
}

std::int32_t Random::nextMax(std::int32_t maxValue) {
    if (maxValue < 0)
        throw std::invalid_argument(R"(Argument "maxValue" must be positive.)");
    return static_cast<std::int32_t>(nextNumber() * maxValue);
}

std::int32_t Random::nextMinMax(std::int32_t minValue, std::int32_t maxValue) {
    if (minValue > maxValue)
        throw std::invalid_argument(R"(Argument "minValue" must be less than or equal to "maxValue".)");
    // A `double`, since the widest range, 4294967295, does not fit an `int32_t`.
    const double range = static_cast<double>(maxValue) - minValue;
    const double sample = range <= MBIG ? nextNumber() : nextLargeRangeNumber();
    return static_cast<std::int32_t>(static_cast<std::int64_t>(sample * range) + minValue);
}

void Random::nextBytes(Bytes& buffer, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        buffer.push_back(static_cast<std::uint8_t>(nextInt()));
}

double Random::nextLargeRangeNumber() {
    // The first draw gives the size, the parity of the second the sign, so this takes two steps of
    // the sequence.
    const double magnitude = nextInt();
    const double sample = nextInt() % 2 == 0 ? -magnitude : magnitude;
    return (sample + (MBIG - 1)) / (2.0 * MBIG - 1);
}

Random& cosmeticRandom() {
    // One for each thread, so that drawing needs no lock.
    thread_local Random random(Random::systemSeed());
    return random;
}

} // namespace base
