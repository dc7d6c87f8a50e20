/*
 * Downloads the picture named by a description, decodes it on a worker thread and shows it over a
 * black screen. Reaching the stage starts the download; its answer starts the decoding, which is
 * polled each frame until the picture can become a texture. After that the state moves between
 * Ready and AdsShow, so one picture can be shown repeatedly. One connection stands for the
 * download and then for the polling, so dropping it stops either.
 */
#include "app/ads/PictureAdLoader.h"

#include "base/WorkerPool.h"
#include "data/JsonReader.h"
#include "data/ScreenGeometry.h"
#include "display/scene/Image.h"
#include "display/scene/Shape.h"
#include "platform/PictureSize.h"

#include <algorithm>

namespace app {
namespace {

constexpr double MAX_SHOW_SECONDS = 30;
constexpr std::size_t MAX_PICTURE_SIZE = 4U << 20U;
constexpr std::uint32_t MAX_PICTURE_SIDE = 2048;
constexpr double CLOSE_BUTTON_MARGIN = 10;

platform::Bitmap decodePicture(const base::Bytes& file) {
    // Checked before the decoding, because the limit on the file's size does not bound the
    // picture's: a small file can unpack into a huge bitmap. What is thrown here reaches
    // takePicture through the future.
    platform::PictureSize::of(file).requireWithin(MAX_PICTURE_SIDE);
    return platform::Bitmap::decode(file);
}

} // namespace

PictureAdLoader::PictureAdLoader(base::ByteView description, services::HttpClient& http) : _http(http) {
    const auto root = data::JsonReader::parse(base::asText(description), "ad loader");
    _pictureUrl = root["picture"].text();
    // No duration gives 4 seconds, 45 becomes 30, and -1 becomes 0.
    _seconds = std::clamp(root.numberOr("duration", SHOW_SECONDS), 0.0, MAX_SHOW_SECONDS);

    setName("ad");
    setVisible(false);
    const display::Rect screen = display::rectOf(0, 0, data::fillWidth(), data::fillHeight());
    add<display::Shape>(screen, display::BLACK);
    on(display::Pointer::Down, [](display::PointerEvent& event) { event.stopPropagation(); });
}

void PictureAdLoader::onAddedToStage() {
    _loading = _http.send({.url = _pictureUrl, .maxAnswerSize = MAX_PICTURE_SIZE})
                   .finished.connect([this](const services::HttpAnswer& file) { decode(file); });
    setState(AdsState::PxLoading);
}

void PictureAdLoader::decode(const services::HttpAnswer& file) {
    if (!file)
        return setState(AdsState::PxLoadingError);
    // The worker gets its own copy of the bytes, since the answer is only borrowed for this call.
    _decoding = base::WorkerPool::run([bytes = *file] { return decodePicture(bytes); });
    _loading = enterFrame().connect([this] {
        if (base::isReady(_decoding))
            takePicture();
    });
    setState(AdsState::PxWaiting);
}

void PictureAdLoader::takePicture() {
    // Must come first: the next frame would otherwise call this again, and a future gives its
    // result only once.
    _loading.disconnect();
    display::Texture texture;
    try {
        texture = display::Texture::fromBitmap(_decoding.get());
    } catch (const base::Error&) {
        return setState(AdsState::PxLoadingError);
    }
    // Index 1 is above the black shape and beneath the close button, which was added earlier.
    auto& picture = addChildAt(std::make_unique<display::Image>(texture), 1);
    picture.centerPivot();
    // The smaller ratio fits the whole picture on the screen, and leaves black where the
    // proportions differ.
    picture.setScale(std::min(data::fillWidth() / texture.width(), data::fillHeight() / texture.height()));
    picture.setPosition(data::fillWidth() / 2.0, data::fillHeight() / 2.0);
    setState(AdsState::Ready);
}

void PictureAdLoader::setCloseButton(std::unique_ptr<display::DisplayObject> button) {
    button->setPosition(data::fillWidth() - button->width() - CLOSE_BUTTON_MARGIN, CLOSE_BUTTON_MARGIN);
    addChild(std::move(button)).onClick([this] { closeAds(); });
}

void PictureAdLoader::showAds(AdsType /*type*/) {
    if (_state != AdsState::Ready)
        return;
    setVisible(true);
    after(_seconds, [this] { closeAds(); });
    setState(AdsState::AdsShow);
}

void PictureAdLoader::closeAds() {
    // The button, the show timer and the driver can all call this, so a call with no ad on the
    // screen is ignored.
    if (_state != AdsState::AdsShow)
        return;
    removeTweens();
    setVisible(false);
    setState(AdsState::Ready);
}

void PictureAdLoader::stopProcessing() {
    if (!_loading.connected())
        return;
    _loading.disconnect();
    setState(AdsState::PxLoadingError);
}

void PictureAdLoader::setState(AdsState state) {
    _state = state;
    // The driver must have copied an error state before it is told to go on. A new request from
    // its callback then returns at once instead of waiting.
    stateChanged.emit();
    if (state == AdsState::PxLoadingError)
        continued.emit();
}

} // namespace app
