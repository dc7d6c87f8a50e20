#pragma once

#include <array>
#include <cstdint>

namespace progress {

constexpr int MAX_STARS = 3;

/// The best stars won on one story level. A win also counts for the easier difficulties.
class MapRecord {
public:
    /// From the stored map code, whose decimal digits are the best stars at hard, normal, easy and overall.
    [[nodiscard]] static MapRecord fromCode(std::uint32_t code);
    [[nodiscard]] std::uint32_t code() const;

    /// Throws "Unknown difficulty" unless it is 1 to 3.
    void addWin(int stars, int difficulty);

    [[nodiscard]] bool isWon() const { return best() > 0; }
    [[nodiscard]] int best() const { return _stars[0]; }
    /// The hardest difficulty at which star number 1, 2 or 3 was won; 0 when it never was.
    [[nodiscard]] int difficultyOfStar(int star) const;

    bool operator==(const MapRecord&) const = default;

private:
    /// At easy, normal and hard: never rising.
    std::array<int, 3> _stars{};
};

} // namespace progress
