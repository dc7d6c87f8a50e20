#pragma once

#include "display/scene/Container.h"

namespace app {

enum class AdsType { Preloader = 0, Interlevel = 1 };

/// "Dl" is the driver fetching the ad loader; "Px" is the loader fetching its ad.
enum class AdsState {
    Empty = 0,
    DlLoading = 1,
    DlWaiting = 2,
    PxLoading = 3,
    PxWaiting = 4,
    Ready = 5,
    AdsShow = 6,
    DlLoadingError = 20,
    PxLoadingError = 21,
};

/// The protocol between the ad driver and an ad loader, which stands in the display tree and shows the ads.
class AdsGeneric : public display::Container {
public:
    static constexpr const char* PROTOCOL_VERSION = "1";
    static constexpr double SHOW_SECONDS = 4;
    static constexpr double LAG_DL_LOADING_SECONDS = 3.5;
    static constexpr double LAG_ADS_LOADING_SECONDS = 3.5;

    base::Signal<> stateChanged;
    /// The loader lets the game go on.
    base::Signal<> continued;

    [[nodiscard]] virtual AdsState state() const = 0;
    virtual void setCloseButton(std::unique_ptr<display::DisplayObject> button) = 0;
    virtual void showAds(AdsType type) = 0;
    virtual void closeAds() = 0;
    /// Gives up whatever is still loading.
    virtual void stopProcessing() = 0;
};

} // namespace app
