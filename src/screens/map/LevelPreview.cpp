#include "screens/map/LevelPreview.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/WorkerPool.h"
#include "data/AssetManager.h"
#include "media/pictures/PictureFile.h"

namespace screens {

LevelPreview::LevelPreview(const std::string& assetKey, double width, double height)
    : _size{width, height}, _key(assetKey),
      _file(data::AssetManager::getInstance().locate(assetKey).value_or(assetKey)) {
    decode();
}

void LevelPreview::release() {
    // One that has failed has nothing to give up, and is not decoded again.
    if (!texture() && !_decoding.valid())
        return;
    _frames.disconnect();
    _decoding = {};
    setTexture({});
    _released = true;
}

void LevelPreview::restore() {
    if (std::exchange(_released, false))
        decode();
}

void LevelPreview::decode() {
    _decoding = base::WorkerPool::run(media::PictureFile{_file});
    _frames = enterFrame().connect([this] { showWhenDecoded(); });
}

void LevelPreview::showWhenDecoded() {
    if (!base::isReady(_decoding))
        return;
    _frames.disconnect();
    try {
        setTexture(display::Texture::load(_decoding.get(), media::PictureFile{_file}));
        setSize(_size.x, _size.y);
    } catch (const base::Error& error) {
        // A stored copy, such as one that an archive brought, gives way to the package's.
        auto& assets = data::AssetManager::getInstance();
        if (assets.giveWay(_key, error.what())) {
            _file = assets.locate(_key).value_or(_file);
            decode();
            return;
        }
        base::log::warning("A level has no preview: {}", error.what());
    }
}

} // namespace screens
