/*
 * Converts a save slot to compact bytes and back, and derives the name they are stored under.
 * decode() undoes the steps of encode() in reverse order and reports unusable input as an empty
 * result.
 */
#include "services/cloud/CloudCopy.h"

#include "base/Amf3.h"
#include "base/Compression.h"
#include "base/Digest.h"
#include "base/Error.h"

namespace services::CloudCopy {

std::string key(std::string_view userId, std::string_view salt, int slot) {
    // The digest gives 32 characters and the slot's digit the 33rd, so slots of one player differ
    // only at the end.
    return base::md5(fmt::format("{}{}", userId, salt)) + std::to_string(slot);
}

base::Bytes encode(const progress::SlotData& slot, const progress::SlotFormat& format) {
    return base::compress(base::amf3::encode(format.write(slot)), base::Compression::Zlib);
}

std::optional<progress::SlotData> decode(base::ByteView bytes, const progress::SlotFormat& format) {
    try {
        // The limit applies to the inflated record, so a small input cannot expand without bound;
        // the decoder then gets its own limit of 1 MiB, four times 256 KiB.
        const base::Bytes record = base::uncompress(bytes, base::Compression::Zlib, MAX_SIZE);
        const base::Value value = base::amf3::decode(record, {.bytes = 4 * MAX_SIZE});
        // The shape is tested first, so format.read() only meets slot records.
        return progress::SlotFormat::isSlotRecord(value) ? std::optional(format.read(value)) : std::nullopt;
    } catch (const base::Error&) {
        return std::nullopt;
    }
}

} // namespace services::CloudCopy
