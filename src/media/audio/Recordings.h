#pragma once

#include "platform/audio/Sound.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace media {

/// The recorded variants of each named sound.
class Recordings {
public:
    void add(const std::string& name, platform::Sound sound) { _variants[name].push_back(std::move(sound)); }

    struct Variant {
        const platform::Sound* sound = nullptr;
        int index = 0;
    };

    /// A variant chosen at random. A name without any gives no sound, and is logged the first time.
    [[nodiscard]] Variant pick(std::string_view name);
    [[nodiscard]] int count(std::string_view name) const;

    /// The names that were asked for in vain so far, for the content checks.
    [[nodiscard]] const std::set<std::string>& missing() const { return _missing; }

private:
    std::map<std::string, std::vector<platform::Sound>, std::less<>> _variants;
    std::set<std::string> _missing;
};

} // namespace media
