/*
 * Takes an ad from its description to the screen, and lets the game go on when the ad ends or
 * cannot be had. The state is set here while the description is fetched; once a loader stands in
 * the container, each of its changes is copied from it. A request made too early is remembered and
 * carried out when the loader is ready. The waits end in one place, which cancels the timer,
 * forgets the request and runs the caller's callback.
 */
#include "app/ads/AdManager.h"

#include "app/ads/PictureAdLoader.h"
#include "base/Error.h"
#include "base/Log.h"
#include "base/Random.h"
#include "services/http/Forms.h"

namespace app {
namespace {

constexpr std::size_t MAX_DESCRIPTION_SIZE = 16U << 10U;
/// Tells the server who asks. The program's real place would give away the player's folders.
constexpr const char* HOST_ADDRESS = "app:/roadhold";

} // namespace

void AdManager::init(const std::string& url, display::Container& container,
                     std::unique_ptr<display::DisplayObject> closeButton) {
    _container = container;
    _closeButton = std::move(closeButton);
    _state = AdsState::DlLoading;
    // Covers the description and the picture together, since the loader's arrival does not restart
    // it.
    startLagTimer(AdsGeneric::LAG_DL_LOADING_SECONDS);

    const std::string query = services::urlEncode({{"v", AdsGeneric::PROTOCOL_VERSION},
                                                   {"h", HOST_ADDRESS},
                                                   {"r", std::to_string(base::cosmeticRandom().nextNumber())}});
    _fetch = _http.send({.url = url + '?' + query, .maxAnswerSize = MAX_DESCRIPTION_SIZE})
                 .finished.connect([this](const services::HttpAnswer& answer) { placeLoader(answer); });
}

void AdManager::placeLoader(const services::HttpAnswer& description) {
    std::unique_ptr<AdsGeneric> loader;
    try {
        // A failed answer is passed on as empty bytes, so it ends in the same handler as a
        // malformed description.
        loader = std::make_unique<PictureAdLoader>(description.value_or(base::Bytes()), _http);
    } catch (const base::Error& error) {
        base::log::info("no ads in this run: {}", error.what());
        return giveUpWaiting();
    }
    _state = AdsState::DlWaiting;
    _loader = *loader;
    loader->setCloseButton(std::move(_closeButton));
    // Connected before the loader is added, because reaching the stage makes it emit its first
    // change.
    _loaderEvents += loader->stateChanged.connect([this] { followLoader(); });
    _loaderEvents += loader->continued.connect([this] { continueGame(); });
    _container->addChild(std::move(loader));
}

void AdManager::followLoader() {
    const AdsState previous = std::exchange(_state, _loader->state());
    if (_state != AdsState::Ready)
        return;
    _lagTimer.cancel();
    // Ready after AdsShow means that the ad was closed; after any other state it means that the
    // picture has arrived, and a remembered request can be served.
    if (previous == AdsState::AdsShow)
        continueGame();
    else if (_delayedShow)
        request(*std::exchange(_delayedShow, std::nullopt));
}

void AdManager::showAds(AdsType type, std::function<void()> onClose) {
    if (!ads())
        throw base::Error("Init function must be called before");
    _onClose = std::move(onClose);
    request(type);
}

void AdManager::request(AdsType type) {
    switch (_state) {
    case AdsState::DlLoadingError:
    case AdsState::PxLoadingError: return continueGame();
    case AdsState::Ready: return _loader->showAds(type);
    case AdsState::AdsShow: return;
    default:
        _delayedShow = type;
        // A running timer is not extended. With the start at 0 s, a request at 2 s waits until 3.5
        // s at most; one at 5 s, with the picture still loading, waits until 8.5 s.
        if (!_lagTimer.pending())
            startLagTimer(AdsGeneric::LAG_ADS_LOADING_SECONDS);
    }
}

void AdManager::closeAds() {
    if (_loader) {
        _loader->stopProcessing();
        _loader->closeAds();
    }
    // Covers the case in which the loader had nothing to stop or close. If its signals have
    // already let the game go on, the callback is gone and this does nothing.
    continueGame();
}

void AdManager::startLagTimer(double seconds) {
    _lagTimer = platform::Scheduler::getInstance().after(seconds, [this] { giveUpWaiting(); });
}

void AdManager::giveUpWaiting() {
    if (_state == AdsState::DlLoading) {
        _fetch.disconnect();
        _state = AdsState::DlLoadingError;
    }
    continueGame();
}

void AdManager::continueGame() {
    _lagTimer.cancel();
    // An ad that turns up after the game has gone on must not spring over it.
    _delayedShow.reset();
    // Emptied before the call, so the callback runs once and may itself ask for another ad.
    if (const auto onClose = std::exchange(_onClose, nullptr))
        onClose();
}

} // namespace app
