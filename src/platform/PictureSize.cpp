#include "platform/PictureSize.h"

#include "base/ByteBuffer.h"
#include "base/Error.h"

namespace platform {
namespace {

using namespace std::string_view_literals;

/// The signature, and the start of the header chunk that must follow it.
constexpr auto PNG_START = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr auto JPEG_START = "\xFF\xD8"sv;
constexpr std::uint8_t JPEG_MARKER = 0xFF;

PictureSize readPngSize(base::ByteReader header) {
    return {.width = header.readUint32(), .height = header.readUint32()};
}

std::uint32_t readUint16(base::ByteReader& reader) {
    const std::uint32_t high = reader.readByte();
    return high << 8U | reader.readByte();
}

/// Three codes in the range of the frame headers stand for other segments.
bool isFrameHeader(std::uint8_t code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

/// A decoder steps over the codes that have no length, and so would find another frame header than we do.
bool hasLength(std::uint8_t code) {
    return code >= 0xC0 && (code < 0xD0 || code > 0xD9);
}

PictureSize readJpegSize(base::ByteReader segments) {
    while (segments.readByte() == JPEG_MARKER) {
        std::uint8_t code = JPEG_MARKER;
        while (code == JPEG_MARKER)
            code = segments.readByte();
        const std::uint32_t length = readUint16(segments);
        if (!hasLength(code) || length < 2)
            break;
        base::ByteReader segment(segments.readBytes(length - 2));
        if (isFrameHeader(code)) {
            segment.readByte(); // the precision
            const std::uint32_t height = readUint16(segment);
            return {.width = readUint16(segment), .height = height};
        }
    }
    throw base::Error("The picture is damaged: it does not tell its size");
}

std::uint32_t readLittleEndian(base::ByteReader& reader, unsigned size) {
    std::uint32_t value = 0;
    for (unsigned i = 0; i < size; ++i)
        value |= std::uint32_t{reader.readByte()} << (8 * i);
    return value;
}

/// The first chunk tells the size, in a way of its own for each of the three kinds of file.
PictureSize readWebpSize(base::ByteReader file) {
    constexpr unsigned SIDE_BITS = 14;
    constexpr std::uint32_t SIDE_MASK = (1U << SIDE_BITS) - 1;
    file.readBytes(8); // "RIFF" and the file's length
    const std::string_view kind = base::asText(file.readBytes(8));
    file.readBytes(4); // the chunk's length
    if (kind == "WEBPVP8 ") {
        file.readBytes(6); // the frame's tag and its start code
        return {.width = readLittleEndian(file, 2) & SIDE_MASK, .height = readLittleEndian(file, 2) & SIDE_MASK};
    }
    if (kind == "WEBPVP8L") {
        file.readByte(); // the signature
        const std::uint32_t sides = readLittleEndian(file, 4);
        return {.width = (sides & SIDE_MASK) + 1, .height = (sides >> SIDE_BITS & SIDE_MASK) + 1};
    }
    if (kind == "WEBPVP8X") {
        file.readBytes(4); // the flags
        return {.width = readLittleEndian(file, 3) + 1, .height = readLittleEndian(file, 3) + 1};
    }
    throw base::Error("The picture is not PNG, JPEG or WebP");
}

} // namespace

PictureSize PictureSize::of(base::ByteView file) {
    if (base::asText(file).starts_with(PNG_START))
        return readPngSize(base::ByteReader(file.subspan(PNG_START.size())));
    if (base::asText(file).starts_with(JPEG_START))
        return readJpegSize(base::ByteReader(file.subspan(JPEG_START.size())));
    if (base::asText(file).starts_with("RIFF"))
        return readWebpSize(base::ByteReader(file));
    throw base::Error("The picture is not PNG, JPEG or WebP");
}

void PictureSize::requireWithin(std::uint32_t maxSide) const {
    if (width > maxSide || height > maxSide)
        throw base::Error("The picture is too large: {} x {}", width, height);
}

} // namespace platform
