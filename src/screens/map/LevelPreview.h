#pragma once

#include "display/scene/Image.h"

#include <filesystem>
#include <future>

namespace screens {

/// A level's picture, stretched over a box. A worker decodes it; until then, and for good if that fails, it is empty.
class LevelPreview : public display::Image {
public:
    LevelPreview(const std::string& assetKey, double width, double height);

private:
    void showWhenDecoded();

    display::Point _size;
    std::filesystem::path _file;
    std::future<platform::Bitmap> _decoding;
    base::Connection _frames;
};

} // namespace screens
