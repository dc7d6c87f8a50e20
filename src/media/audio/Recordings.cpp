/*
 * Finds the variants of a name, picks one at random and remembers the names that have none.
 */
#include "media/audio/Recordings.h"

#include "base/Log.h"
#include "base/Random.h"

namespace media {

Recordings::Variant Recordings::pick(std::string_view name) {
    const auto entry = _variants.find(name);
    if (entry == _variants.end()) {
        if (_missing.emplace(name).second)
            base::log::warning("Error: Sound '{}' not found.", name);
        return {};
    }
    // An entry is only made by add, so its list has at least one sound to choose from.
    const int index = base::cosmeticRandom().nextMax(static_cast<int>(entry->second.size()));
    return {&entry->second[static_cast<std::size_t>(index)], index};
}

int Recordings::count(std::string_view name) const {
    const auto entry = _variants.find(name);
    return entry == _variants.end() ? 0 : static_cast<int>(entry->second.size());
}

} // namespace media
