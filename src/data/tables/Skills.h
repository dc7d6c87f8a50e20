#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace data {

/// Nets 1 to 3 belong to the three lines of deployed units.
inline constexpr int NET_SMALL_ARMS = 1;
inline constexpr int NET_ANTI_TANK = 2;
inline constexpr int NET_RECON = 3;
inline constexpr int NET_AIR_STRIKE = 4;
inline constexpr int NET_ARTILLERY = 5;
inline constexpr int NET_GENERAL = 6;
inline constexpr int NET_COUNT = 6;

/// Every global skill that the game knows. The table's name is the same in capitals.
enum class Skill {
    Range,
    Dmg,
    Queue,
    Hp,
    SpawnTime,
    Reload,
    CtChance,
    Replenish,
    Armor,
    Piercing,
    AimTime,
    StunChance,
    ReloadTimeLive,
    ReloadTimeTech,
    TimeLive,
    TimeTech,
    VisLive,
    VisTech,
    VulnLive,
    VulnTech,
    RadiusExpl,
    ReloadAndRadius,
    NewHelper,
    SuperLau,
    NewBomb,
    StartBonus,
    Bonus,
    MoneyBack,
    Gift,
    Guard,
};

/// `_dim`: how a skill's value is meant and shown.
enum class SkillDimension {
    Factor,     ///< "koef"
    Percent,    ///< "%"
    Thousandths ///< "x1000"
};

/// An entry of globalskills.json.
struct SkillInfo {
    std::string name; ///< as the table and the saves spell it
    Skill skill = Skill::Range;
    int net = 0;
    double value = 0;
    int cost = 0; ///< stars
    SkillDimension dimension = SkillDimension::Factor;
    int row = 1;    ///< `_pos`, from 1
    int column = 1; ///< `_order`, 1 or 2
};

/// The values of the skills that a player owns: all that a battle knows of the skill tree.
class BoughtSkills {
public:
    void add(const SkillInfo& info) { _values.at(indexOf(info.skill, info.net)) = info.value; }

    /// 0 when not bought, and for net 0.
    [[nodiscard]] double value(Skill skill, int net) const { return _values.at(indexOf(skill, net)); }
    [[nodiscard]] bool has(Skill skill, int net) const { return value(skill, net) != 0; }
    /// The value as a multiplier: 1 when not bought.
    [[nodiscard]] double factor(Skill skill, int net) const { return has(skill, net) ? value(skill, net) : 1; }

private:
    static constexpr std::size_t SKILL_COUNT = static_cast<std::size_t>(Skill::Guard) + 1;

    static constexpr std::size_t indexOf(Skill skill, int net) {
        return static_cast<std::size_t>(net) * SKILL_COUNT + static_cast<std::size_t>(skill);
    }

    std::array<double, SKILL_COUNT*(NET_COUNT + 1)> _values{};
};

} // namespace data
