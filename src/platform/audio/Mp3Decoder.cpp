/*
 * Lets mpg123 pull an mp3 out of memory through two callbacks and hands on 16-bit samples. The
 * constructor fixes the output format before `open` attaches the callbacks, and a channel count of
 * 0 then marks a file that could not be opened. The callbacks get the decoder's own address, so it
 * must stay where it was built.
 */
#include "platform/audio/Mp3Decoder.h"

#include "platform/audio/AudioDevice.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

namespace platform {

void Mp3Decoder::Closer::operator()(mpg123_handle* handle) const {
    mpg123_delete(handle);
}

Mp3Decoder::Mp3Decoder(base::ByteView file, Layout layout) : _file(file), _handle(mpg123_new(nullptr, nullptr)) {
    mpg123_param(_handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Clears the accepted formats, so that the one rate and encoding set next are all mpg123 may
    // deliver. `Stereo` also turns a mono file into two channels.
    mpg123_format_none(_handle.get());
    mpg123_format(_handle.get(), AudioDevice::SAMPLE_RATE,
                  layout == Layout::Stereo ? MPG123_STEREO : MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    open();
}

void Mp3Decoder::open() {
    const auto readBytes = [](void* source, void* target, std::size_t count) -> ssize_t {
        auto& self = *static_cast<Mp3Decoder*>(source);
        // At the end of the file this becomes 0, which mpg123 takes as the end of the data.
        count = std::min(count, self._file.size() - self._offset);
        std::ranges::copy(self._file.subspan(self._offset, count), static_cast<std::uint8_t*>(target));
        self._offset += count;
        return static_cast<ssize_t>(count);
    };
    const auto seekBytes = [](void* source, off_t offset, int whence) -> off_t {
        auto& self = *static_cast<Mp3Decoder*>(source);
        const off_t size = std::ssize(self._file);
        // With 1000 bytes, -128 from `SEEK_END` gives offset 872. A target outside the file is
        // refused and leaves the offset as it was.
        if (whence != SEEK_SET)
            offset += whence == SEEK_END ? size : static_cast<off_t>(self._offset);
        if (offset < 0 || offset > size)
            return -1;
        self._offset = static_cast<std::size_t>(offset);
        return offset;
    };
    mpg123_replace_reader_handle(_handle.get(), readBytes, seekBytes, nullptr);

    int channels = 0;
    if (mpg123_open_handle(_handle.get(), this) == MPG123_OK &&
        mpg123_getformat(_handle.get(), nullptr, &channels, nullptr) == MPG123_OK)
        _channels = channels;
}

std::int64_t Mp3Decoder::length() {
    if (_channels == 0)
        return 0;
    // Without a scan of the whole file the length may be only an estimate. An error comes back
    // negative and counts as 0.
    mpg123_scan(_handle.get());
    return std::max<std::int64_t>(mpg123_length(_handle.get()), 0);
}

std::int64_t Mp3Decoder::position() const {
    return std::max<std::int64_t>(mpg123_tell(_handle.get()), 0);
}

void Mp3Decoder::seek(std::int64_t frame) {
    mpg123_seek(_handle.get(), frame, SEEK_SET);
}

std::vector<std::int16_t> Mp3Decoder::read(std::int64_t frames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * _channels));
    std::size_t bytes = 0;
    if (!samples.empty())
        mpg123_read(_handle.get(), samples.data(), samples.size() * sizeof(std::int16_t), &bytes);
    // Keeps what really arrived: 11025 stereo frames ask for 44100 bytes, and if 1000 come, 500
    // samples remain.
    samples.resize(bytes / sizeof(std::int16_t));
    return samples;
}

} // namespace platform
