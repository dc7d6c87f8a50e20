/*
 * Defines which achievements exist and what one slot has won of them. A rule turns a tier into a
 * threshold and a code, while a record keeps a counter and a set of won tiers for each group. Both
 * are indexed by the group's number less 1. The record decides nothing itself: its user compares
 * counters with thresholds and then marks the tier as won.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace progress {

/// The values are the groups' numbers. An achievement's code is its group's number times 10 plus its tier, 1 to 5.
enum class AchievementGroup {
    Kill = 1,
    ForceWave,
    Build,
    Strike,
    Stars,
    SmallArmsKill,
    AntiTankKill,
    Recon,
    StrikeKill,
    Sale,
    Money,
    Heal,
    MassKill,
    InfantryKill,
    VehicleKill,
    TankKill,
    TotalTime,
    Difficulty,
};

// Sizes the rule table and the record's array, so it has to grow with the enum.
constexpr int ACHIEVEMENT_GROUP_COUNT = 18;
constexpr int ACHIEVEMENT_TIER_COUNT = 5;

struct AchievementRule {
    AchievementGroup group;
    /// As the saves spell it.
    std::string_view name;
    std::vector<int> thresholds;

    [[nodiscard]] int tierCount() const { return static_cast<int>(thresholds.size()); }
    [[nodiscard]] int code(int tier) const { return static_cast<int>(group) * 10 + tier; }
    // Tier 1 reads element 0; a tier outside the rule's range throws std::out_of_range.
    [[nodiscard]] int threshold(int tier) const { return thresholds.at(static_cast<std::size_t>(tier - 1)); }
    // Difficulty is won through RegisterFinish, which leaves the counter alone.
    [[nodiscard]] bool hasCounter() const { return group != AchievementGroup::Difficulty; }
};

/// In the order of the groups' numbers.
[[nodiscard]] std::span<const AchievementRule> achievementRules();
[[nodiscard]] const AchievementRule& achievementRule(AchievementGroup group);

/// What one save slot has counted and won.
class AchievementRecord {
public:
    [[nodiscard]] double counter(AchievementGroup group) const { return _groups.at(indexOf(group)).counter; }
    void setCounter(AchievementGroup group, double value) { _groups.at(indexOf(group)).counter = value; }

    [[nodiscard]] bool has(AchievementGroup group, int tier) const {
        return (_groups.at(indexOf(group)).wonTiers & bitOf(tier)) != 0;
    }
    void win(AchievementGroup group, int tier) { _groups.at(indexOf(group)).wonTiers |= bitOf(tier); }

    bool operator==(const AchievementRecord&) const = default;

private:
    struct Group {
        double counter = 0;
        unsigned wonTiers = 0;

        bool operator==(const Group&) const = default;
    };

    static std::size_t indexOf(AchievementGroup group) { return static_cast<std::size_t>(group) - 1; }
    // Tier 1 is bit 1 (value 2) and tier 5 is bit 5 (value 32).
    static unsigned bitOf(int tier) { return 1U << static_cast<unsigned>(tier); }

    std::array<Group, ACHIEVEMENT_GROUP_COUNT> _groups;
};

} // namespace progress
