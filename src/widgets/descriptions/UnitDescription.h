#pragma once

#include "data/tables/Skills.h"
#include "data/tables/UnitInfo.h"

#include <string>
#include <string_view>

namespace widgets {

/// The figures of a friendly unit as the interface words them. Texts and bought skills are read when a figure is
/// asked for, so a description never goes stale.
class UnitDescription {
public:
    /// The skills of `net` apply; 0 is none. Throws `base::Error` for an unknown code.
    explicit UnitDescription(std::string_view code, int net = 0);

    /// Gives the table's values, whatever the player has bought.
    void setIgnoreSkills(bool ignore) { _ignoreSkills = ignore; }
    /// The net whose skills apply now.
    [[nodiscard]] int net() const { return _ignoreSkills ? 0 : _unitNet; }

    [[nodiscard]] std::string unitname() const;
    [[nodiscard]] std::string getWeaponClass() const;
    [[nodiscard]] std::string getWeaponName(std::size_t weapon = 0) const;
    [[nodiscard]] std::string getWeaponDesc(std::size_t weapon = 0) const;
    [[nodiscard]] std::string getWeaponPrepareTime(std::size_t weapon = 0) const;
    [[nodiscard]] std::string getWeaponDamage(std::size_t weapon = 0) const;
    [[nodiscard]] std::string getAimTime(std::size_t weapon = 0) const;
    [[nodiscard]] std::string getUnitHP() const;

protected:
    /// 1 for a skill that does not apply.
    [[nodiscard]] double factor(data::Skill skill) const;

private:
    [[nodiscard]] double skillValue(data::Skill skill) const;

    const data::UnitInfo& _unit;
    int _unitNet;
    bool _ignoreSkills = false;
};

} // namespace widgets
