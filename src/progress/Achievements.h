#pragma once

#include "base/Service.h"
#include "base/Signal.h"
#include "progress/AchievementTable.h"

#include <optional>
#include <string>

namespace progress {

/// The enemies that one hit killed.
struct Kills {
    int killed = 0;
    /// The shooter's line: 1 small arms, 2 anti-tank, 3 recon, 4 a strike; 0 aimed by hand; below 0 not the player's.
    int acckey = 0;
    int infantrykills = 0;
    int vehiclekills = 0;
    int tankkills = 0;
};

/// The rules by which play wins achievements, applied to the record of the slot in use.
class Achievements : public base::Service<Achievements> {
public:
    /// Where an achievement's icon lies in the sheet, in cells.
    struct IconCell {
        int column, row;
    };

    /// The code of each achievement as it is won, lowest tier first.
    base::Signal<int> achieved;

    /// The record must outlive its use. Without one nothing is counted.
    void loadFromData(AchievementRecord* record) { _record = record; }

    /// Advances the group's counter and wins the tiers that it has reached.
    void Register(AchievementGroup group, double amount = 1);
    void kill(const Kills& kills);
    /// Wins the tiers of having won every story level at this difficulty or a harder one.
    void RegisterFinish(int difficulty);

    [[nodiscard]] double getValue(AchievementGroup group) const { return _record ? _record->counter(group) : 0; }
    /// False for a code that does not exist.
    [[nodiscard]] bool isComplete(int code) const;

    [[nodiscard]] static int total();
    /// The threshold of the code's tier; -1 for a code that does not exist.
    [[nodiscard]] static int getValuebyCode(int code);
    [[nodiscard]] static std::string title(int code);
    /// What has to be done to win it; nothing for a code that does not exist.
    [[nodiscard]] static std::optional<std::string> describe(int code);
    [[nodiscard]] static IconCell iconCell(int code) { return {code / 10 - 1, code % 10 - 1}; }

private:
    void winUpTo(const AchievementRule& rule, int reached);

    AchievementRecord* _record = nullptr;
};

} // namespace progress
