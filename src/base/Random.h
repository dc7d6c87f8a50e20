#pragma once

#include "base/Bytes.h"

#include <array>
#include <cstdint>

namespace base {

/// Knuth's subtractive generator. The same seed gives the same sequence on every machine, which the standard
/// library's distributions do not promise.
class Random {
public:
    explicit Random(std::int32_t seed);

    /// A seed that differs from run to run.
    [[nodiscard]] static std::int32_t systemSeed();

    [[nodiscard]] std::int32_t seed() const { return _seed; }

    /// 0 to 2147483646.
    std::int32_t nextInt();
    /// In [0, 1).
    double nextNumber() { return nextInt() * SAMPLE_TO_UNIT; }
    /// In [low, high).
    double nextBetween(double low, double high) { return low + nextNumber() * (high - low); }
    /// 0 to maxValue - 1.
    std::int32_t nextMax(std::int32_t maxValue);
    /// minValue to maxValue - 1.
    std::int32_t nextMinMax(std::int32_t minValue, std::int32_t maxValue);
    /// Appends `length` bytes.
    void nextBytes(Bytes& buffer, std::size_t length);

private:
    static constexpr double SAMPLE_TO_UNIT = 4.656612875245797e-10;
    static constexpr std::size_t LAG = 55;

    double nextLargeRangeNumber();

    std::array<std::int32_t, LAG + 1> _table{};
    std::size_t _inext = 0;
    std::size_t _inextp = 21;
    std::int32_t _seed;
};

/// This thread's generator for what is only seen or heard, so that drawing never changes a battle.
[[nodiscard]] Random& cosmeticRandom();

} // namespace base
