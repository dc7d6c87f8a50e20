#pragma once

#include "display/scene/Container.h"

#include <string>

namespace dialogs {

/// The card of the unit that a location item deploys. It shows the table's values, whatever the player has bought.
class TowerInfo : public display::Container {
public:
    static constexpr double DEFAULT_WIDTH = 415;
    static constexpr double DEFAULT_HEIGHT = 320;

    /// Throws `base::Error` for an unknown item code.
    explicit TowerInfo(int item);

    /// "L" and the item code.
    [[nodiscard]] const std::string& skill() const { return _skill; }

private:
    void addCombatContent(int item);
    void addReconContent(int item);

    std::string _skill;
};

} // namespace dialogs
