/*
 * Turns counted play into won achievements and answers questions about an achievement by its code.
 * Counting adds to a group's counter in the record, then wins the tiers whose thresholds the new
 * total has reached and emits their codes. Without a record, counting does nothing. The lookups by
 * code all split it into group and tier, and the texts come from resources keyed by the code or
 * its group.
 */
#include "progress/Achievements.h"

#include "base/Math.h"
#include "data/Resources.h"
#include "data/Text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace progress {
namespace {

using enum AchievementGroup;

// Indexed by acckey - 1, so the order has to follow the shooter's lines: acckey 2 gives
// AntiTankKill.
constexpr std::array WEAPON_GROUPS = {SmallArmsKill, AntiTankKill, Recon, StrikeKill};

/// Null for a code that does not exist.
const AchievementRule* ruleOf(int code) {
    // Code 174 is group 17, tier 4. Code 184 gives null, because group 18 has only three tiers.
    const int group = code / 10;
    const int tier = code % 10;
    if (group < 1 || group > ACHIEVEMENT_GROUP_COUNT)
        return nullptr;
    const AchievementRule& rule = achievementRule(static_cast<AchievementGroup>(group));
    return tier >= 1 && tier <= rule.tierCount() ? &rule : nullptr;
}

/// A pattern may ask for its number in larger units, as in "%s/3600 hours". Takes that divisor out of it.
int takeDivisor(std::string& pattern) {
    const std::size_t place = pattern.find("%s/");
    if (place == std::string::npos)
        return 1;
    const char* slash = &pattern[place + 2];
    int divisor = 0;
    const char* end = std::from_chars(slash + 1, pattern.data() + pattern.size(), divisor).ptr;
    // The divisor is still 0 when no number follows the slash or the number overflows; the pattern
    // then stays as it was.
    if (divisor <= 0)
        return 1;
    // Removes the slash and the digits but keeps the placeholder: "%s/3600 hours" becomes "%s
    // hours".
    pattern.erase(place + 2, static_cast<std::size_t>(end - slash));
    return divisor;
}

} // namespace

void Achievements::Register(AchievementGroup group, double amount) {
    if (!_record)
        return;
    // A NaN amount counts as 1. The counter is a double, so fractions add up, and only the total
    // is converted for the comparison.
    _record->setCounter(group, _record->counter(group) + (std::isnan(amount) ? 1 : amount));
    winUpTo(achievementRule(group), base::toInt(_record->counter(group)));
}

void Achievements::kill(const Kills& kills) {
    if (!_record || kills.acckey < 0)
        return;
    // With acckey 0 no weapon group advances, but the kill still counts in the groups below.
    if (kills.acckey >= 1 && kills.acckey <= std::ssize(WEAPON_GROUPS))
        Register(WEAPON_GROUPS[static_cast<std::size_t>(kills.acckey - 1)], kills.killed);
    Register(Kill, kills.killed);
    Register(InfantryKill, kills.infantrykills);
    Register(VehicleKill, kills.vehiclekills);
    Register(TankKill, kills.tankkills);

    const AchievementRule& massKill = achievementRule(MassKill);
    for (int tier = 1; tier <= massKill.tierCount(); ++tier)
        if (kills.killed >= massKill.threshold(tier) && !_record->has(MassKill, tier))
            Register(MassKill, kills.killed);
}

void Achievements::RegisterFinish(int difficulty) {
    if (_record)
        winUpTo(achievementRule(Difficulty), difficulty);
}

// One jump may win several tiers, so the loop looks at each of them. A tier is marked before its
// code is emitted, so a listener already finds it complete, and a tier that was won before is not
// announced again.
void Achievements::winUpTo(const AchievementRule& rule, int reached) {
    for (int tier = 1; tier <= rule.tierCount(); ++tier) {
        if (reached >= rule.threshold(tier) && !_record->has(rule.group, tier)) {
            _record->win(rule.group, tier);
            achieved.emit(rule.code(tier));
        }
    }
}

bool Achievements::isComplete(int code) const {
    const AchievementRule* rule = ruleOf(code);
    return _record && rule && _record->has(rule->group, code % 10);
}

int Achievements::total() {
    int count = 0;
    for (const AchievementRule& rule : achievementRules())
        count += rule.tierCount();
    return count;
}

int Achievements::getValuebyCode(int code) {
    const AchievementRule* rule = ruleOf(code);
    return rule ? rule->threshold(code % 10) : -1;
}

std::string Achievements::title(int code) {
    return data::Resources::getText(fmt::format("ACHIEVE{}", code));
}

std::optional<std::string> Achievements::describe(int code) {
    const double threshold = getValuebyCode(code);
    if (threshold < 0)
        return std::nullopt;
    std::string pattern = data::Resources::getText(fmt::format("ACHGROUP{}", code / 10));
    // Rounds to the nearest whole unit: for code 173, 10800 seconds over 3600 gives 3.
    const int number = base::toInt(std::floor(threshold / takeDivisor(pattern) + 0.5));
    // The Russian rule gives the right English forms too, as no threshold but 1 ends in 1.
    return data::Text::withCount(std::move(pattern), number, "ru");
}

} // namespace progress
