#pragma once

#include "data/tables/Skills.h"
#include "display/scene/Container.h"

namespace screens {

/// The box that says what a skill does, named like "hintRANGE_1".
class SkillHint : public display::Container {
public:
    /// Stands above `icon`, and off the left edge of the screen that holds it.
    SkillHint(const data::SkillInfo& skill, const display::Rect& icon);

    [[nodiscard]] const data::SkillInfo& skill() const { return _skill; }

private:
    const data::SkillInfo& _skill;
};

} // namespace screens
