/*
 * Takes one profile off the front of the list per `ready()` call, until one works or the list is
 * empty.
 */
#include "app/startup/VMode.h"

#include <array>

namespace app {
namespace {

constexpr std::array<std::string_view, 4> PROFILES = {"baselineExtended", "standard", "baseline",
                                                      "baselineConstrained"};

} // namespace

VMode::VMode(std::function<bool(std::string_view)> works) : _works(std::move(works)), _modes(PROFILES) {}

bool VMode::ready() {
    if (!_profile && !_modes.empty()) {
        const std::string_view profile = _modes.front();
        _modes = _modes.subspan(1);
        trying.emit(profile);
        if (_works(profile))
            _profile = profile;
    }
    // After a fourth failure this is true with no profile set, so callers must look at `profile()`
    // too.
    return _profile || _modes.empty();
}

bool VMode::HD_Supported() const {
    return _profile == PROFILES.front();
}

} // namespace app
