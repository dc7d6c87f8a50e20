#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace view {

/// A frame's rectangle in full-size atlas pixels, and the point of it that lands on the picture's position.
struct FrameDescription {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int pivotX = 0;
    int pivotY = 0;

    bool operator==(const FrameDescription&) const = default;
};

struct DirectionDescription {
    int rotationDegrees = 0;
    std::vector<FrameDescription> frames;

    bool operator==(const DirectionDescription&) const = default;
};

/// One animation. It has at least one direction, the directions ascend, and each has at least one frame.
struct AnimationDescription {
    std::string name;
    int fps = 1;
    /// Atlas pixels for one map pixel.
    double scale = 1;
    std::vector<DirectionDescription> directions;

    bool operator==(const AnimationDescription&) const = default;
};

using AtlasDescription = std::vector<AnimationDescription>;

/// Reads the JSON form. Throws an error that names `fileName` and the key at fault.
[[nodiscard]] AtlasDescription parseAtlasDescription(std::string_view json, const std::string& fileName);

/// The ".dat" form: the tree of the JSON as one AMF3 value.
[[nodiscard]] base::Bytes encodeAtlasDescription(const AtlasDescription& atlas);

/// Nothing for bytes that do not hold a well-formed description.
[[nodiscard]] std::optional<AtlasDescription> decodeAtlasDescription(base::ByteView bytes);

} // namespace view
