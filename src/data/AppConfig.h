#pragma once

#include "base/Service.h"

#include <string>
#include <string_view>

namespace data {

/// What differs from one deployment to the next. With every address empty, the game opens no connection at all.
struct DeploymentSettings {
    struct Analytics {
        std::string gatoken;
        std::string datacollectorURL;
        std::string hashSalt;
        /// Where the tracker appends its reports; without one it is unsupported.
        std::string trackerFile;
    };

    bool withGA = true;
    bool withDC = true;
    Analytics analytics;
    std::string deviceinfoPath = "/system/build.prop";

    std::string fbId;
    /// The id with which sign-in answers; without one it is unsupported.
    std::string userId;
    std::string cloudUrlGet;
    std::string cloudUrlPost;
    std::string cloudSalt;

    bool adsEnabled = false;
    std::string adsUrl;

    bool allowButtonsGlow = false;

    /// Throws `DataError` for an unknown key or a bad value. The error never shows a value: some are secret.
    [[nodiscard]] static DeploymentSettings parse(std::string_view json, const std::string& fileName);
};

[[nodiscard]] std::string_view gameVersion();

/// The configuration of this run, fixed at start-up.
struct AppConfig : DeploymentSettings, base::Service<AppConfig> {
    explicit AppConfig(DeploymentSettings settings = {}, bool mobile = false);

    std::string version;
    /// Touch controls: the first tap previews and the second confirms. False adds hover hints and hand cursors.
    bool mobile;
    /// The number of story levels.
    int levelcount = 16;
};

} // namespace data
