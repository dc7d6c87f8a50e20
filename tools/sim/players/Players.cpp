/*
 * Maps player names to the functions that create them, and turns a number of stars into skills.
 * The planned players load their level's plan on creation, so a missing plan file throws there.
 * Both skill functions draw on one shopping list, whose order decides what a small budget buys.
 */
#include "sim/players/Players.h"

#include "base/Error.h"
#include "sim/players/CasualPlayer.h"
#include "sim/players/PlanPlayer.h"
#include "sim/players/TutorialPlayer.h"

#include <algorithm>

namespace sim {

namespace {

constexpr int RIFLES = 100;
constexpr int ROCKETS = 200;
constexpr int RECON = 300;

std::unique_ptr<Player> idle(const std::string& /*levelId*/, int /*seed*/) {
    return std::make_unique<IdlePlayer>();
}

std::unique_ptr<Player> tutorial(const std::string& /*levelId*/, int /*seed*/) {
    return std::make_unique<TutorialPlayer>();
}

// The mix is a template argument because the table holds plain function pointers, which cannot
// carry a captured list.
template <int... MIX>
std::unique_ptr<Player> casual(const std::string& /*levelId*/, int seed) {
    return std::make_unique<CasualPlayer>(std::vector{MIX...}, seed);
}

template <PlanPlayer::Strikes STRIKES>
std::unique_ptr<Player> planned(const std::string& levelId, int /*seed*/) {
    return std::make_unique<PlanPlayer>(loadPlan(levelId), STRIKES);
}

/// Puts small arms of the same step wherever the plan has recon.
std::unique_ptr<Player> plannedWithoutRecon(const std::string& levelId, int /*seed*/) {
    // This is a copy in memory; the plan file keeps its recon.
    Plan plan = loadPlan(levelId);
    for (BuildOrder& order : plan)
        if (data::lineOf(order.item) == data::NET_RECON)
            order.item += RIFLES - RECON;
    return std::make_unique<PlanPlayer>(std::move(plan));
}

constexpr PlayerKind KINDS[] = {{"idle", 0, idle},
                                {"tutorial", 0, tutorial},
                                {"plan", 3, planned<PlanPlayer::Strikes::Use>},
                                {"plan-no-strikes", 3, planned<PlanPlayer::Strikes::Spare>},
                                {"plan-no-recon", 3, plannedWithoutRecon},
                                {"casual", 2, casual<RIFLES, ROCKETS, RIFLES, RECON, ROCKETS>},
                                {"rifles", 2, casual<RIFLES>},
                                {"rockets", 2, casual<ROCKETS>}};

// Pairs of skill name and net. The name alone is not enough: RELOAD appears under four nets.
// Purchases stop at the first skill that is too dear, so moving an entry changes what each budget
// buys.
constexpr std::pair<std::string_view, int> SHOPPING_LIST[] = {
    {"RANGE", 1},    {"RANGE", 2},      {"STARTBONUS", 6}, {"DMG", 1},     {"DMG", 2},
    {"RELOAD", 5},   {"RELOAD", 4},     {"RANGE", 3},      {"HP", 1},      {"HP", 2},
    {"RELOAD", 1},   {"RELOAD", 2},     {"GUARD", 6},      {"BONUS", 6},   {"RELOADTIMELIVE", 3},
    {"TIMELIVE", 3}, {"RADIUSEXPL", 5}, {"RADIUSEXPL", 4}, {"AIMTIME", 2}, {"VISLIVE", 3},
    {"VULNTECH", 3}, {"SUPERLAU", 4},   {"ARMOR", 1},      {"PIERCING", 5}};

} // namespace

std::span<const PlayerKind> playerKinds() {
    return KINDS;
}

const PlayerKind& playerKind(std::string_view name) {
    const auto* const kind = std::ranges::find(KINDS, name, &PlayerKind::name);
    if (kind == std::end(KINDS))
        throw base::Error("there is no player \"{}\"", name);
    // The table has static storage, so the reference stays valid for the whole run.
    return *kind;
}

std::vector<const data::SkillInfo*> skillPurchases(const data::Tables& tables, int stars) {
    std::vector<const data::SkillInfo*> purchases;
    for (const auto& [name, net] : SHOPPING_LIST) {
        const data::SkillInfo* const skill = tables.findSkill(name, net);
        if (!skill)
            throw base::Error("the scripted players buy {} of net {}, which the skills table lacks", name, net);
        // The cost comes off even when the skill is not bought, so the total stays below zero and
        // nothing later is taken. With 5 stars and costs of 2, 4 and 1, the total runs 3, -1, -2
        // and only the first is bought. The loop still runs to the end, so a name missing from the
        // table throws whatever the budget.
        stars -= skill->cost;
        if (stars >= 0)
            purchases.push_back(skill);
    }
    return purchases;
}

data::BoughtSkills skillsFor(const data::Tables& tables, int stars) {
    data::BoughtSkills skills;
    for (const data::SkillInfo* skill : skillPurchases(tables, stars))
        skills.add(*skill);
    return skills;
}

} // namespace sim
