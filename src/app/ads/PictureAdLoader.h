#pragma once

#include "app/ads/AdsGeneric.h"
#include "platform/Bitmap.h"
#include "services/http/HttpClient.h"

#include <future>

namespace app {

/// The built-in ad loader. What the server sends is only a description, never code:
/// `{"picture": ADDRESS, "duration": SECONDS}`. It shows that picture for that long, or until it is closed.
class PictureAdLoader final : public AdsGeneric {
public:
    /// Throws `data::DataError` for a malformed description.
    PictureAdLoader(base::ByteView description, services::HttpClient& http);

    [[nodiscard]] AdsState state() const override { return _state; }
    void setCloseButton(std::unique_ptr<display::DisplayObject> button) override;
    void showAds(AdsType type) override;
    void closeAds() override;
    void stopProcessing() override;

protected:
    void onAddedToStage() override;

private:
    void decode(const services::HttpAnswer& file);
    void takePicture();
    void setState(AdsState state);

    services::HttpClient& _http;
    std::string _pictureUrl;
    double _seconds;
    AdsState _state = AdsState::DlWaiting;
    base::Connection _loading;
    std::future<platform::Bitmap> _decoding;
};

} // namespace app
