/*
 * Turns the text of a trial level into a Level and carries its optional extras into the battle.
 * The constructor hands the description to the base class together with freshly baked roads, then
 * reads the skills, the difficulty and the active upgrades from the same file. Later, adjust puts
 * the first two into the battle context, and preset passes the upgrades to Orders, which buys them
 * as money allows.
 */
#include "levels/LevelTest.h"

#include "data/JsonReader.h"

#include <charconv>

namespace levels {

namespace {

/// The number behind a prefix of `length` letters; 0 when there is none.
int numberAfter(std::string_view text, std::size_t length) {
    // The digits must reach the end of the text: with a prefix of 1, "L110" gives 110, but "L11x"
    // stops at the x and gives 0.
    int number = 0;
    text.remove_prefix(std::min(length, text.size()));
    const char* const end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

/// As in a save slot: for each net, the stars paid for each skill.
data::BoughtSkills readSkills(const data::JsonReader& nets, const data::Tables& tables) {
    constexpr std::string_view NET_PREFIX = "net";
    data::BoughtSkills skills;
    for (const auto& [net, entries] : nets.members()) {
        for (const auto& [name, paid] : entries.members()) {
            if (paid.integer() == 0)
                continue;
            const data::SkillInfo* const skill = tables.findSkill(name, numberAfter(net, NET_PREFIX.size()));
            // numberAfter drops the first letters without looking at them, so the prefix itself
            // has to be checked here.
            if (!skill || !net.starts_with(NET_PREFIX))
                paid.fail("the skills table has no such skill");
            skills.add(*skill);
        }
    }
    return skills;
}

} // namespace

std::unique_ptr<LevelTest> LevelTest::parse(std::string_view json, std::string fileName, const data::Tables& tables) {
    const auto file = data::JsonReader::parse(json, std::move(fileName));
    return std::make_unique<LevelTest>(readLevel(file, tables), file, tables);
}

LevelTest::LevelTest(const LevelDescription& description, const data::JsonReader& file, const data::Tables& tables)
    : Level(description, LevelPaths::bake(description)) {
    if (const auto skills = file.find("skills"))
        _skills = readSkills(*skills, tables);
    if (const auto difficulty = file.find("difficulty"))
        _difficulty = difficulty->integerIn(data::DIFFICULTY_EASY, data::DIFFICULTY_HARD);
    for (const data::JsonReader& entry : file.itemsOrNone("upgrades"))
        if (entry.flagOr("active", false))
            readUpgrade(entry, tables);
}

void LevelTest::readUpgrade(const data::JsonReader& entry, const data::Tables& tables) {
    const std::string code = entry["skill"].text();
    const int item = numberAfter(code, 1);
    // A malformed code also comes out as 0, so item 0 is admitted by its exact text.
    if (!tables.findLocation(item) && code != "L0")
        entry["skill"].expected("an item code such as \"L110\"");
    const int lastLocation = static_cast<int>(description().locations.size()) - 1;
    _upgrades.push_back({entry["locationId"].integerIn(0, lastLocation), item});
}

void LevelTest::adjust(world::BattleContext& context) const {
    context.testLevel = true;
    // What the file leaves out keeps the value that the context already has.
    context.skills = _skills.value_or(context.skills);
    context.difficulty = _difficulty.value_or(context.difficulty);
}

void LevelTest::preset(world::World& world, Orders& orders) const {
    // Orders buys from the front of its queue only, so the order in the file decides what is
    // bought first.
    for (const auto& [location, item] : _upgrades)
        orders.delayedUpgrade(*world.getLocations()[location], item);
    orders.autoUpgrade();
}

} // namespace levels
