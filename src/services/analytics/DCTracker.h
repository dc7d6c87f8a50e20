#pragma once

#include "base/Value.h"
#include "services/analytics/DeviceInfo.h"

namespace services {

class HttpClient;

/// The client of the data collector: posts records as signed JSON, and forgets them.
class DCTracker {
public:
    explicit DCTracker(HttpClient& http) : _http(http) {}

    /// Adds the versions of the game, the system and the device to the record.
    void Track(base::Object record);

private:
    HttpClient& _http;
    std::optional<DeviceInfo> _device;
};

} // namespace services
