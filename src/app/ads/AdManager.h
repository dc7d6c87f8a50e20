#pragma once

#include "app/ads/AdsGeneric.h"
#include "platform/Scheduler.h"
#include "services/http/HttpClient.h"

namespace app {

/// Drives an ad loader between a battle and the level map. It lies dormant until `init`, which is called only when
/// the deployment settings switch ads on. Every wait is bounded: a player never waits long for an ad.
class AdManager {
public:
    explicit AdManager(services::HttpClient& http) : _http(http) {}

    /// Fetches the loader from the address, and places it in the container.
    void init(const std::string& url, display::Container& container,
              std::unique_ptr<display::DisplayObject> closeButton);
    [[nodiscard]] bool ads() const { return _state != AdsState::Empty; }

    /// Calls `onClose` exactly once: after the ad, or when none can be shown. Throws before `init`.
    void showAds(AdsType type, std::function<void()> onClose);
    void closeAds();

private:
    void placeLoader(const services::HttpAnswer& description);
    void followLoader();
    void request(AdsType type);
    void startLagTimer(double seconds);
    void giveUpWaiting();
    void continueGame();

    services::HttpClient& _http;
    AdsState _state = AdsState::Empty;
    display::Ref<display::Container> _container;
    std::unique_ptr<display::DisplayObject> _closeButton;
    display::Ref<AdsGeneric> _loader;
    std::optional<AdsType> _delayedShow;
    std::function<void()> _onClose;
    platform::Timer _lagTimer;
    base::Connection _fetch;
    base::Connections _loaderEvents;
};

} // namespace app
