#pragma once

#include "progress/SkillTree.h"

namespace progress {

/// The rules of spending stars on skills, applied to a working copy of a slot's tree.
///
/// A net is bought from the bottom up, one skill in each row. In the nets of the two strikes, the column chosen in
/// the first row holds for the rows above.
class SkillShop {
public:
    SkillShop(const data::Tables& tables, SkillTree tree, int freeStars);

    [[nodiscard]] const SkillTree& tree() const { return _tree; }
    [[nodiscard]] int freeStars() const { return _freeStars; }

    [[nodiscard]] bool isBought(const data::SkillInfo& skill) const { return _tree.getSkill(skill) != 0; }
    /// The row above the highest bought one, from 1.
    [[nodiscard]] int nextRow(int net) const;
    [[nodiscard]] static bool keepsToOneColumn(int net);

    /// In the next row and in an allowed column, whatever it costs.
    [[nodiscard]] bool isOnOffer(const data::SkillInfo& skill) const;
    /// Changes nothing when the skill is not on offer or too dear.
    void tryAddSkill(const data::SkillInfo& skill);
    /// Gives back what was paid for this row and for every row above it.
    void tryRemoveSkill(int net, int row);
    /// Takes every skill back and frees all the stars that the slot has won.
    void reset(int totalStars);

private:
    [[nodiscard]] bool fitsColumn(const data::SkillInfo& skill) const;

    const data::Tables& _tables;
    SkillTree _tree;
    int _freeStars;
};

} // namespace progress
