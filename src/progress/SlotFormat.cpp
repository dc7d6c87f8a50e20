/*
 * Turns a slot into a stored value and back. Writing emits every field under a fixed key, and
 * reading looks up the same keys, so a key changed on one side alone loses that field. Reading
 * starts from a new slot and forces each number into its range instead of rejecting the record.
 * The skill tables and achievement rules decide which skills and achievements are looked up, and
 * what they do not list is dropped; isLaterRecord lets Save notice some of those cases beforehand.
 */
#include "progress/SlotFormat.h"

#include "base/Math.h"
#include "data/GlobalConstants.h"
#include "data/tables/Tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace progress {
namespace {

using base::Object;
using base::Value;

constexpr int SLOT_VERSION = 1;
constexpr const char* SETTING_KEY = "setting1";

/// Far above anything that play reaches, and far below overflow.
constexpr int MAX_COUNT = 100'000'000;
constexpr int MAX_STORED_STARS = 9999;
constexpr std::size_t MAX_FREE_MEMBERS = 256;
constexpr std::size_t MAX_NAME_SIZE = 128;

std::string netKey(int net) {
    return fmt::format("net{}", net);
}

// The threshold is part of the key, so changing it in a rule means that flags stored under the old
// number are no longer found.
std::string flagKey(const AchievementRule& rule, int tier) {
    return fmt::format("{}_{}", rule.name, rule.threshold(tier));
}

std::string counterKey(const AchievementRule& rule) {
    return fmt::format("{}count", rule.name);
}

// Out-of-range numbers are pulled to the nearest bound: with a maximum of 3, a stored 7 reads as 3
// and a stored -2 as 0.
int readInt(const Value& value, int max, int fallback = 0) {
    return std::clamp(base::toInt(value.toNumber(fallback)), 0, max);
}

// A missing vector and one that is too short both read as 0, which stands for a level not yet won.
// A record with fewer levels than the story therefore still loads.
std::uint32_t readEntry(const Value& vector, std::size_t index) {
    const auto* entries = vector.getIf<base::UintVector>();
    return entries && index < entries->size() ? (*entries)[index] : 0;
}

/// An object whose member names are data: unit codes, mode names, screen names.
std::map<std::string, int, std::less<>> readNumbersByName(const Value& value) {
    std::map<std::string, int, std::less<>> numbers;
    // Names come from the stored data, so their length and number are bounded here. Entries that
    // fail a test are skipped one by one and the rest still load.
    if (const auto* object = value.getIf<Object>())
        for (const auto& [name, number] : object->members)
            if (number.isNumber() && !name.empty() && name.size() <= MAX_NAME_SIZE && numbers.size() < MAX_FREE_MEMBERS)
                numbers[name] = readInt(number, MAX_COUNT);
    return numbers;
}

Object writeNumbersByName(const std::map<std::string, int, std::less<>>& numbers) {
    Object object;
    for (const auto& [name, number] : numbers)
        object.members.push_back({name, number});
    return object;
}

AchievementRecord readAchievements(const Value& value) {
    AchievementRecord record;
    for (const AchievementRule& rule : achievementRules()) {
        for (int tier = 1; tier <= rule.tierCount(); ++tier)
            if (readInt(value[flagKey(rule, tier)], 1) != 0)
                record.win(rule.group, tier);
        // The comparison is also false for NaN, so only positive counters get through, and fmin
        // then caps even an infinite one. The value stays a double and does not pass through
        // readInt.
        if (const double counter = value[counterKey(rule)].toNumber(0); rule.hasCounter() && counter > 0)
            record.setCounter(rule.group, std::fmin(counter, MAX_COUNT));
    }
    return record;
}

Object writeAchievements(const AchievementRecord& record) {
    Object object;
    for (const AchievementRule& rule : achievementRules()) {
        for (int tier = 1; tier <= rule.tierCount(); ++tier)
            object.members.push_back({flagKey(rule, tier), record.has(rule.group, tier) ? 1 : 0});
        if (rule.hasCounter())
            object.members.push_back({counterKey(rule), record.counter(rule.group)});
    }
    return object;
}

} // namespace

// The maps and difficulty vectors are written by position, so a level's index is its only identity
// in the store.
Value SlotFormat::write(const SlotData& slot) const {
    base::UintVector maps;
    for (const MapRecord& map : slot.maps)
        maps.push_back(map.code());
    Object spawned;
    for (const std::string& code : slot.spawnedunits)
        spawned.members.push_back({code, 1});

    return Object{{
        {"maps", maps},
        {"stars", slot.stars},
        {"difficulty", base::UintVector(slot.difficulty.begin(), slot.difficulty.end())},
        {"totalstars", slot.totalstars},
        {"achievements", writeAchievements(slot.achievements)},
        {"skillTree", write(slot.skillTree)},
        {"newgame", slot.newgame ? 1 : 0},
        {"tutorial", Object{{{"spawnedunits", spawned}}}},
        {"playdifficulty", slot.playdifficulty},
        {"ver", SLOT_VERSION},
        {"challenges", writeNumbersByName(slot.challenges)},
        {"screens", writeNumbersByName(slot.screens)},
    }};
}

// Skills that were not bought are written too, with 0. On reading, setSkill turns that 0 back into
// an absent entry, so the tree survives the round trip unchanged.
Value SlotFormat::write(const SkillTree& tree) const {
    Object nets;
    for (int net = 1; net <= data::NET_COUNT; ++net) {
        Object skills;
        for (const data::SkillInfo& skill : _tables.getNetInfo(net))
            skills.set(skill.name, tree.getSkill(skill));
        nets.set(netKey(net), std::move(skills));
    }
    return Object{{{SETTING_KEY, std::move(nets)}}};
}

// Save calls this for every slot even when the store is new or being reset, so a record without
// members has to yield a playable new slot. The loop indexes both vectors unchecked and relies on
// newSlot having sized them to the story levels.
SlotData SlotFormat::read(const Value& record) const {
    SlotData slot = newSlot();
    for (std::size_t level = 0; level < _storyLevels; ++level) {
        slot.maps[level] = MapRecord::fromCode(readEntry(record["maps"], level));
        const std::uint32_t difficulty = readEntry(record["difficulty"], level);
        // The limit is applied while the number is still unsigned: 4294967295 becomes 3, whereas
        // casting first would make it negative.
        slot.difficulty[level] = static_cast<int>(std::min<std::uint32_t>(difficulty, data::DIFFICULTY_HARD));
    }
    slot.stars = readInt(record["stars"], MAX_STORED_STARS);
    slot.totalstars = readInt(record["totalstars"], MAX_STORED_STARS);
    slot.achievements = readAchievements(record["achievements"]);
    slot.skillTree = readSkills(record["skillTree"]);
    // The fallback is 1, unlike the other fields, so a record that lacks this member counts as a
    // new game.
    slot.newgame = readInt(record["newgame"], 1, 1) != 0;
    // Only the name matters: a unit stored with 0 still counts as seen.
    for (const auto& [code, seen] : readNumbersByName(record["tutorial"]["spawnedunits"]))
        slot.spawnedunits.insert(code);
    // This choice counts from 0 while the difficulty constants count from 1, hence the limit of
    // one less than hard.
    slot.playdifficulty = readInt(record["playdifficulty"], data::DIFFICULTY_HARD - 1);
    slot.challenges = readNumbersByName(record["challenges"]);
    slot.screens = readNumbersByName(record["screens"]);
    return slot;
}

// Stored skills are found by net number and name, but kept in the tree by net and enum value.
// Renaming a skill in the table therefore makes its stored stars read as 0.
SkillTree SlotFormat::readSkills(const Value& tree) const {
    SkillTree skills;
    for (const data::SkillInfo& skill : _tables.getGlobalSkills())
        skills.setSkill(skill, readInt(tree[SETTING_KEY][netKey(skill.net)][skill.name], MAX_STORED_STARS));
    return skills;
}

// Entries beyond the known story levels would be lost with the next write, so a longer vector
// counts as later even when the version number is the same. With 10 known levels, 11 entries are
// enough.
bool SlotFormat::isLaterRecord(const Value& record) const {
    const auto longer = [this](const Value& vector) {
        const auto* entries = vector.getIf<base::UintVector>();
        return entries && entries->size() > _storyLevels;
    };
    return record["ver"].toNumber(0) > SLOT_VERSION || longer(record["maps"]) || longer(record["difficulty"]);
}

// Tests the type of three members only. Others may be absent, since read gives them defaults.
bool SlotFormat::isSlotRecord(const Value& value) {
    return value["maps"].getIf<base::UintVector>() && value["stars"].isNumber() && value["totalstars"].isNumber();
}

} // namespace progress
