#pragma once

#include "sim/players/Player.h"

namespace sim {

/// A build order for one level: each entry is carried out as soon as there is money for it.
using Plan = std::vector<BuildOrder>;

/// From plans/ID.json beside the runner's sources, a list of [location, item] pairs. Throws base::Error.
[[nodiscard]] Plan loadPlan(const std::string& levelId);
void savePlan(const std::string& levelId, const Plan& plan);

} // namespace sim
