/*
 * Records the price paid under net and skill together, in a map where being present means being
 * bought. The battle values and the shop's checks both rest on that, while the icon lookup needs
 * no tree.
 */
#include "progress/SkillTree.h"

#include "data/tables/Tables.h"

namespace progress {

int SkillTree::getSkill(const data::SkillInfo& skill) const {
    const auto paid = _paid.find({skill.net, skill.skill});
    return paid == _paid.end() ? 0 : paid->second;
}

void SkillTree::setSkill(const data::SkillInfo& skill, int starsPaid) {
    // Zero is stored as absence, so that a tree whose skill was refunded compares equal to one
    // that never had it.
    if (starsPaid == 0)
        _paid.erase({skill.net, skill.skill});
    else
        _paid[{skill.net, skill.skill}] = starsPaid;
}

data::BoughtSkills SkillTree::values(const data::Tables& tables) const {
    data::BoughtSkills bought;
    // Walks the table, not the map, so a paid entry that the table does not list adds nothing.
    for (const data::SkillInfo& skill : tables.getGlobalSkills())
        if (getSkill(skill) != 0)
            bought.add(skill);
    return bought;
}

int SkillTree::iconCell(const data::SkillInfo& skill) {
    using enum data::Skill;
    switch (skill.skill) {
    case Hp: return 1;
    case SpawnTime: return 2;
    case Range: return 3;
    case Piercing: return 4;
    case Armor: return 5;
    case Reload: return 6;
    case Guard: return 7;
    case Dmg: return 8;
    case RadiusExpl: return 9;
    case Queue:
    case SuperLau: return 10;
    case Replenish: return 11;
    case Bonus: return 13;
    case ReloadAndRadius: return 14;
    case AimTime: return 16;
    case CtChance: return 17;
    case StartBonus: return 19;
    case ReloadTimeTech: return 20;
    case ReloadTimeLive: return 21;
    case TimeTech: return 22;
    case TimeLive: return 23;
    case VisTech: return 24;
    case VisLive: return 25;
    case VulnTech: return 26;
    case VulnLive: return 27;
    // The one skill whose cell depends on its net. 29 is also the last cell that ICONS_COUNT
    // allows.
    case NewHelper: return skill.net == data::NET_ARTILLERY ? 28 : 29;
    default: return 0;
    }
}

} // namespace progress
