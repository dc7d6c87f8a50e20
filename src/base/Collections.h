#pragma once

#include "base/Random.h"

#include <iterator>

namespace base {

namespace ArrayUtil {

/// A uniformly chosen element, or null for an empty list.
template <typename List>
[[nodiscard]] auto* getRandomItem(List& list, Random& random = cosmeticRandom()) {
    return std::empty(list) ? nullptr : std::data(list) + random.nextMax(static_cast<int>(std::size(list)));
}

} // namespace ArrayUtil
} // namespace base
