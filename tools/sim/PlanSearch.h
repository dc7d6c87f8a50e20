#pragma once

#include "sim/Campaign.h"
#include "sim/players/Plan.h"

namespace sim {

struct SearchResult {
    Plan plan;
    /// The mean of lives lost, with a little added for how far the enemies came; on a survival level, minus the
    /// minutes held. Measured on seeds that the search did not see.
    double cost = 0;
};

/// Looks for a good build order by climbing from `start`, which may be empty, in `rounds` small random changes.
/// A plan that leaves out an item which the level presents is penalised, so that every item is seen to be of use.
[[nodiscard]] SearchResult searchPlan(const Mission& mission, const Plan& start, int rounds, int seed);

} // namespace sim
