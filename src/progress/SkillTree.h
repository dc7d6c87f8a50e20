#pragma once

#include "data/tables/Skills.h"

#include <map>
#include <utility>

namespace data {
class Tables;
}

namespace progress {

/// The stars that a save slot has paid for each global skill. A value: the skill screen edits a copy.
class SkillTree {
public:
    /// The cells of the icon strip "upgrades".
    static constexpr int ICONS_COUNT = 30;

    /// The stars paid; 0 when not bought. It may differ from today's price.
    [[nodiscard]] int getSkill(const data::SkillInfo& skill) const;
    void setSkill(const data::SkillInfo& skill, int starsPaid);

    /// What the bought skills are worth in a battle.
    [[nodiscard]] data::BoughtSkills values(const data::Tables& tables) const;

    /// The skill's cell in the icon strip; 0 for one without an icon of its own.
    [[nodiscard]] static int iconCell(const data::SkillInfo& skill);

    bool operator==(const SkillTree&) const = default;

private:
    std::map<std::pair<int, data::Skill>, int> _paid;
};

} // namespace progress
