#pragma once

#include "data/AppConfig.h"
#include "services/http/HttpClient.h"
#include "support/headless/LoopbackServer.h"

#include <gmock/gmock.h>

namespace services {

class ServicesFixture : public testing::Test {
protected:
    /// Polls, as the main loop would, until every request has been answered.
    void settle() {
        while (http.isBusy()) {
            http.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    support::LoopbackServer server;
    data::AppConfig config;
    HttpClient http{std::chrono::seconds(2)};
};

} // namespace services
