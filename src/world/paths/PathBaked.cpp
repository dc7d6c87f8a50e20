/*
 * Turns a path into a table of evenly spaced samples, so that getPoint finds its record by index.
 * bakeFromPath and fromRawData both guarantee a record for every distance from 0 to the full
 * length, and getPoint reads without a check of its own because it clamps first. The order of the
 * seven numbers must be the same in baking, lookup and raw data.
 */
#include "world/paths/PathBaked.h"

#include "base/ByteBuffer.h"
#include "base/Error.h"

#include <algorithm>

namespace world {

namespace {

constexpr double SAMPLE_STEP = 0.1;
// Must stay the inverse of SAMPLE_STEP, or lookups would read records of other distances.
constexpr double SAMPLES_PER_UNIT = 10;

} // namespace

PathBaked PathBaked::bakeFromPath(const IPath& path) {
    PathBaked baked;
    baked.setLength(path.length());
    baked.left = path.left;
    baked.right = path.right;
    // Samples sit in the middle of their step, so distance 0.27 reads record 2, taken at 0.25.
    // Running past the end supplies the record for the full length: a path of length 1 needs
    // record 10, taken at 1.05.
    for (double distance = SAMPLE_STEP / 2; distance < path.length() + SAMPLE_STEP; distance += SAMPLE_STEP) {
        const Position3D p = path.getPoint(distance);
        const std::array numbers{p.x, p.y, p.z, p.direction().x, p.direction().y, p.direction().z, p.getAlpha()};
        std::ranges::transform(numbers, baked._records.emplace_back().begin(),
                               [](double number) { return static_cast<float>(number); });
    }
    return baked;
}

PathBaked PathBaked::fromRawData(base::ByteView rawData, double length) {
    const std::size_t count = rawData.size() / BYTES_PER_POINT;
    // Strict, because a lookup at the full length reads record length * 10: ten records are too
    // few for length 1. The negated form also rejects NaN.
    if (!(length >= 0 && length * SAMPLES_PER_UNIT < static_cast<double>(count)))
        throw base::Error("{} samples do not cover a path of length {}", count, length);
    PathBaked baked;
    baked.setLength(length);
    baked._records.resize(count);
    base::ByteReader reader(rawData);
    for (Record& record : baked._records)
        std::ranges::generate(record, [&] { return reader.readFloat(); });
    return baked;
}

Position3D PathBaked::getPoint(double distance) const {
    const auto& [x, y, z, directionX, directionY, directionZ, alpha] =
        _records[static_cast<std::size_t>(clampDistance(distance) * SAMPLES_PER_UNIT)];
    return {{x, y, z}, {directionX, directionY, directionZ}, alpha};
}

base::Bytes PathBaked::rawData() const {
    base::ByteWriter writer;
    for (const Record& record : _records)
        for (const float number : record)
            writer.writeFloat(number);
    return writer.take();
}

} // namespace world
