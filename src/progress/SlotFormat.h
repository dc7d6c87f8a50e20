#pragma once

#include "base/Value.h"
#include "progress/SlotData.h"

namespace progress {

/// The stored form of a slot, the same in the local store and in a cloud copy.
class SlotFormat {
public:
    SlotFormat(const data::Tables& tables, std::size_t storyLevels) : _tables(tables), _storyLevels(storyLevels) {}

    [[nodiscard]] SlotData newSlot() const { return SlotData(_storyLevels); }

    [[nodiscard]] base::Value write(const SlotData& slot) const;
    [[nodiscard]] base::Value write(const SkillTree& tree) const;

    /// Never fails. What is missing or of the wrong type takes its default, a number out of range is brought into
    /// it, and what this version of the game does not know is dropped.
    [[nodiscard]] SlotData read(const base::Value& record) const;

    /// True when the value holds what every slot ever written holds. Ask this before trusting one from outside, as
    /// `read` would make an empty slot of anything.
    [[nodiscard]] static bool isSlotRecord(const base::Value& value);

    /// True for a record that a later version of the game wrote, one that names a later format or holds more story
    /// levels than this version has: `read` loses part of it.
    [[nodiscard]] bool isLaterRecord(const base::Value& record) const;

private:
    [[nodiscard]] SkillTree readSkills(const base::Value& tree) const;

    const data::Tables& _tables;
    std::size_t _storyLevels;
};

} // namespace progress
