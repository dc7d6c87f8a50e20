/*
 * Completes a record with the versions of game, system and device, turns it into JSON and posts it
 * with a signature. The answer is not looked at.
 */
#include "services/analytics/DCTracker.h"

#include "base/Digest.h"
#include "data/AppConfig.h"
#include "services/analytics/Json.h"
#include "services/http/Forms.h"

namespace services {

void DCTracker::Track(base::Object record) {
    const auto& config = data::AppConfig::getInstance();
    // The build file is read for the first record only, and later ones reuse the result.
    if (!_device)
        _device.emplace(DeviceInfo::getBuildFile(config.deviceinfoPath));
    record.set("gameversion", config.version);
    record.set("os", operatingSystem());
    record.set("player", "C++ " __VERSION__);
    record.set("device", _device->model());
    record.set("xos", _device->os());

    const std::string data = toJson(std::move(record));
    const std::string& salt = config.analytics.hashSalt;
    // The signature covers the very text that is sent, so every field has to be set before the
    // record is serialised.
    const std::string sign = base::md5(base::md5(data + salt) + salt);
    _http.send(formRequest(config.analytics.datacollectorURL, {{"data", data}, {"sign", sign}}));
}

} // namespace services
