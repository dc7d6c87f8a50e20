#pragma once

#include "base/Signal.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace app {

/// Probes the GPU's feature profiles, from the richest down, one a step, and keeps the first that works.
class VMode {
public:
    explicit VMode(std::function<bool(std::string_view profile)> works);

    /// Sent with each profile as it is tried.
    base::Signal<std::string_view> trying;

    /// Takes one step. True once the last request that matters has been answered.
    bool ready();

    /// Nothing when no profile works.
    [[nodiscard]] std::optional<std::string_view> profile() const { return _profile; }
    /// High-definition art needs the richest profile.
    [[nodiscard]] bool HD_Supported() const;

private:
    std::function<bool(std::string_view)> _works;
    std::span<const std::string_view> _modes;
    std::optional<std::string_view> _profile;
};

} // namespace app
