/*
 * Reads a build plan from a level's JSON file and writes one back in the same form, so a saved
 * plan loads again unchanged. Loading checks only that entries are pairs of integers; whether a
 * location or item exists in the level is left to the plan's user.
 */
#include "sim/players/Plan.h"

#include "base/Files.h"
#include "data/JsonReader.h"

namespace sim {

namespace {

constexpr std::size_t ORDERS_PER_LINE = 10;

std::filesystem::path planFile(const std::string& levelId) {
    return std::filesystem::path(PLANS_DIR) / (levelId + ".json");
}

} // namespace

Plan loadPlan(const std::string& levelId) {
    const auto file = planFile(levelId);
    const auto text = base::readFile(file);
    if (!text)
        throw base::Error("{}: there is no plan for this level", file.string());
    Plan plan;
    for (const data::JsonReader& entry : data::JsonReader::parse(base::asText(*text), file.string()).items()) {
        const auto pair = entry.items();
        if (pair.size() != 2)
            entry.fail("expected a location and an item");
        plan.push_back({pair[0].integer(), pair[1].integer()});
    }
    return plan;
}

void savePlan(const std::string& levelId, const Plan& plan) {
    std::string text = "[";
    // Entry 0 opens a line without a comma; entry 10 gets a comma, then a new line.
    for (std::size_t i = 0; i < plan.size(); ++i)
        text += fmt::format("{}{}[{}, {}]", i == 0 ? "" : ",", i % ORDERS_PER_LINE == 0 ? "\n  " : " ",
                            plan[i].location, plan[i].item);
    base::writeFileAtomically(planFile(levelId), base::asBytes(text + "\n]\n"));
}

} // namespace sim
