/*
 * Buys and refunds skills in a working copy of the tree. Each purchase or refund moves stars
 * between the tree and the free balance, so their sum changes only in reset.
 */
#include "progress/SkillShop.h"

#include "data/tables/Tables.h"

#include <algorithm>

namespace progress {

using data::SkillInfo;

SkillShop::SkillShop(const data::Tables& tables, SkillTree tree, int freeStars)
    : _tables(tables), _tree(std::move(tree)), _freeStars(freeStars) {}

int SkillShop::nextRow(int net) const {
    int highest = 0;
    // Only the highest bought row counts: with rows 1 and 2 bought the answer is 3, with none it
    // is 1.
    for (const SkillInfo& skill : _tables.getNetInfo(net))
        if (isBought(skill))
            highest = std::max(highest, skill.row);
    return highest + 1;
}

bool SkillShop::keepsToOneColumn(int net) {
    return net == data::NET_AIR_STRIKE || net == data::NET_ARTILLERY;
}

bool SkillShop::isOnOffer(const SkillInfo& skill) const {
    return skill.row == nextRow(skill.net) && fitsColumn(skill);
}

void SkillShop::tryAddSkill(const SkillInfo& skill) {
    if (!isOnOffer(skill) || skill.cost > _freeStars)
        return;
    _tree.setSkill(skill, skill.cost);
    _freeStars -= skill.cost;
}

void SkillShop::tryRemoveSkill(int net, int row) {
    for (const SkillInfo& skill : _tables.getNetInfo(net)) {
        if (skill.row < row)
            continue;
        // Refunds the price recorded in the tree, not today's cost, and must read it before the
        // next line clears it. A skill that was not bought adds 0.
        _freeStars += _tree.getSkill(skill);
        _tree.setSkill(skill, 0);
    }
}

void SkillShop::reset(int totalStars) {
    _tree = {};
    _freeStars = totalStars;
}

// Only a bought skill in row 1 locks the column, so before that purchase every column fits.
bool SkillShop::fitsColumn(const SkillInfo& skill) const {
    const auto locksOtherColumn = [&](const SkillInfo& other) {
        return other.row == 1 && isBought(other) && other.column != skill.column;
    };
    return !keepsToOneColumn(skill.net) || std::ranges::none_of(_tables.getNetInfo(skill.net), locksOtherColumn);
}

} // namespace progress
