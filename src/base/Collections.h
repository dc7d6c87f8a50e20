#pragma once

#include "base/Random.h"

#include <iterator>
#include <vector>

namespace base {

namespace FastVector {

/// Closes the gaps that were left by emptying entries during a loop, keeping the order of the rest.
template <typename Pointer>
void compactVector(std::vector<Pointer>& vector) {
    std::erase(vector, nullptr);
}

} // namespace FastVector

namespace ArrayUtil {

/// A uniformly chosen element, or null for an empty list.
template <typename List>
[[nodiscard]] auto* getRandomItem(List& list, Random& random = cosmeticRandom()) {
    return std::empty(list) ? nullptr : std::data(list) + random.nextMax(static_cast<int>(std::size(list)));
}

} // namespace ArrayUtil
} // namespace base
