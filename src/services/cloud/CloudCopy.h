#pragma once

#include "progress/SlotFormat.h"

#include <optional>

/// A save slot as the cloud storage keeps it: its record in AMF3, compressed with zlib.
namespace services::CloudCopy {

constexpr std::size_t MAX_SIZE = 256U << 10U;

/// The name of a player's copy of a slot: 33 characters. It is all that guards the copy, so never log it.
[[nodiscard]] std::string key(std::string_view userId, std::string_view salt, int slot);

[[nodiscard]] base::Bytes encode(const progress::SlotData& slot, const progress::SlotFormat& format);

/// Nothing for anything but a slot record of a sane size.
[[nodiscard]] std::optional<progress::SlotData> decode(base::ByteView bytes, const progress::SlotFormat& format);

} // namespace services::CloudCopy
