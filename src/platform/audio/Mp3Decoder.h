#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <memory>
#include <vector>

struct mpg123_handle_struct;

namespace platform {

/// Decodes an mp3 file in memory to 16-bit samples at the mixer's rate. The encoder's padding is cut off, so that
/// loops join without a gap. A damaged file simply ends early.
class Mp3Decoder {
public:
    enum class Layout { AsRecorded, Stereo };

    /// The file must outlive the decoder.
    Mp3Decoder(base::ByteView file, Layout layout);
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    /// 0 when the file is not mp3.
    [[nodiscard]] int channels() const { return _channels; }
    /// Counted in sample frames, like `position` and `seek`.
    [[nodiscard]] std::int64_t length();
    [[nodiscard]] std::int64_t position() const;
    void seek(std::int64_t frame);
    /// Up to `frames` sample frames; none at the end.
    [[nodiscard]] std::vector<std::int16_t> read(std::int64_t frames);

private:
    struct Closer {
        void operator()(mpg123_handle_struct* handle) const;
    };

    void open();

    base::ByteView _file;
    std::size_t _offset = 0;
    int _channels = 0;
    std::unique_ptr<mpg123_handle_struct, Closer> _handle;
};

} // namespace platform
