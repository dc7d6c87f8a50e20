/*
 * Turns the "setting1" part of globalskills.json into one flat list, net after net. For each entry
 * readSkill resolves the name and checks the ranges, and readSkills then refuses a skill whose
 * place in the net is taken. Tables::getNetInfo searches the list by net, so the ascending order
 * is part of the result.
 */
#include "data/tables/TableReaders.h"

#include <fmt/core.h>

#include <algorithm>

namespace data {

namespace {

constexpr int MAX_COST = 3;
constexpr int MAX_VALUE = 100;
constexpr int COLUMNS = 2;
// With two columns this makes 10 places in the net of a line, and 6 in each of the others.
constexpr int ROWS_OF_A_LINE = 5;
constexpr int ROWS_OF_OTHER_NETS = 3;

// A skill needs a row here as well as in the enum, or its entry in the table is refused.
// BoughtSkills sizes its array by Skill::Guard, so that one must stay last in the enum.
constexpr Word<Skill> SKILLS[] = {{"RANGE", Skill::Range},
                                  {"DMG", Skill::Dmg},
                                  {"QUEUE", Skill::Queue},
                                  {"HP", Skill::Hp},
                                  {"SPAWNTIME", Skill::SpawnTime},
                                  {"RELOAD", Skill::Reload},
                                  {"CTCHANCE", Skill::CtChance},
                                  {"REPLENISH", Skill::Replenish},
                                  {"ARMOR", Skill::Armor},
                                  {"PIERCING", Skill::Piercing},
                                  {"AIMTIME", Skill::AimTime},
                                  {"STUNCHANCE", Skill::StunChance},
                                  {"RELOADTIMELIVE", Skill::ReloadTimeLive},
                                  {"RELOADTIMETECH", Skill::ReloadTimeTech},
                                  {"TIMELIVE", Skill::TimeLive},
                                  {"TIMETECH", Skill::TimeTech},
                                  {"VISLIVE", Skill::VisLive},
                                  {"VISTECH", Skill::VisTech},
                                  {"VULNLIVE", Skill::VulnLive},
                                  {"VULNTECH", Skill::VulnTech},
                                  {"RADIUSEXPL", Skill::RadiusExpl},
                                  {"RELOADANDRADIUS", Skill::ReloadAndRadius},
                                  {"NEWHELPER", Skill::NewHelper},
                                  {"SUPERLAU", Skill::SuperLau},
                                  {"NEWBOMB", Skill::NewBomb},
                                  {"STARTBONUS", Skill::StartBonus},
                                  {"BONUS", Skill::Bonus},
                                  {"MONEYBACK", Skill::MoneyBack},
                                  {"GIFT", Skill::Gift},
                                  {"GUARD", Skill::Guard}};
constexpr Word<SkillDimension> DIMENSIONS[] = {
    {"koef", SkillDimension::Factor}, {"%", SkillDimension::Percent}, {"x1000", SkillDimension::Thousandths}};

SkillInfo readSkill(const std::string& name, const JsonReader& entry, int net) {
    const auto* const skill = std::ranges::find(SKILLS, name, &Word<Skill>::first);
    // The return below dereferences the match, so it relies on fail not coming back.
    if (skill == std::end(SKILLS))
        entry.fail("the game has no such skill");
    // The net decides how far down a skill may stand: row 5 is accepted in nets 1 to 3, while nets
    // 4 to 6 end at row 3.
    return {.name = name,
            .skill = skill->second,
            .net = net,
            .value = entry["_val"].numberIn(0, MAX_VALUE),
            .cost = entry["_cost"].integerIn(1, MAX_COST),
            .dimension = entry["_dim"].choice(DIMENSIONS),
            .row = entry["_pos"].integerIn(1, net <= NET_RECON ? ROWS_OF_A_LINE : ROWS_OF_OTHER_NETS),
            .column = entry["_order"].integerIn(1, COLUMNS)};
}

} // namespace

std::vector<SkillInfo> readSkills(const JsonReader& table) {
    std::vector<SkillInfo> skills;
    for (int net = 1; net <= NET_COUNT; ++net) {
        for (const auto& [name, entry] : table["setting1"][fmt::format("net{}", net)].members()) {
            const SkillInfo skill = readSkill(name, entry, net);
            // Compares the net too, since row 2, column 1 may be used once in each net. The new
            // skill is added only after this check, or it would clash with itself.
            const auto inSamePlace = [&](const SkillInfo& other) {
                return other.net == net && other.row == skill.row && other.column == skill.column;
            };
            if (std::ranges::any_of(skills, inSamePlace))
                entry["_order"].fail("another skill stands in this place");
            skills.push_back(skill);
        }
    }
    return skills;
}

} // namespace data
