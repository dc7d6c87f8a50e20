#pragma once

#include "base/Bytes.h"
#include "world/paths/IPath.h"

#include <array>

namespace world {

/// A road or lane sampled every 0.1 world units in single precision, so that a lookup is one multiplication and one
/// read. A unit on it advances from sample to sample.
class PathBaked final : public IPath {
public:
    static constexpr std::size_t BYTES_PER_POINT = 28;

    [[nodiscard]] static PathBaked bakeFromPath(const IPath& path);
    /// The inverse of `rawData`. Throws base::Error when the records do not cover the length.
    [[nodiscard]] static PathBaked fromRawData(base::ByteView rawData, double length);

    [[nodiscard]] Position3D getPoint(double distance) const override;

    /// For each sample seven big-endian floats: x, y, z, the three of the direction, and the heading.
    [[nodiscard]] base::Bytes rawData() const;

private:
    using Record = std::array<float, BYTES_PER_POINT / sizeof(float)>;

    PathBaked() = default;

    std::vector<Record> _records;
};

} // namespace world
