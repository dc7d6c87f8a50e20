#pragma once

#include "display/scene/Image.h"

#include <filesystem>
#include <future>

namespace screens {

/// A level's picture, stretched over a box. A worker decodes it; until then, and for good if that fails, it is empty.
/// While it is out of sight it can give its picture up, and a worker decodes it again when it is brought back.
class LevelPreview : public display::Image {
public:
    LevelPreview(const std::string& assetKey, double width, double height);

    /// Drops the picture, or its decoding.
    void release();
    /// Decodes the picture again after `release`.
    void restore();

private:
    void decode();
    void showWhenDecoded();

    display::Point _size;
    std::string _key;
    std::filesystem::path _file;
    std::future<platform::Bitmap> _decoding;
    base::Connection _frames;
    bool _released = false;
};

} // namespace screens
