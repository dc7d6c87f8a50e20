#pragma once

#include "data/AppConfig.h"

#include <filesystem>
#include <optional>

namespace app {

struct ApplicationOptions {
    std::filesystem::path packageDirectory;
    /// Private storage: the saves and the caches.
    std::filesystem::path storageDirectory;
    data::DeploymentSettings settings;
    bool touch = false;
    /// A lower-case ISO 639 code. It chooses the locale until the player has.
    std::string systemLanguage;
    /// Makes every battle repeatable, for tests. The game itself draws a seed for each.
    std::optional<std::int32_t> battleSeed;
};

} // namespace app
