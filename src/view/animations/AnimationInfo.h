#pragma once

#include "display/texture/Texture.h"
#include "view/animations/AnimationDescription.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace view {

/// One frame, and the point of it that lands on the picture's position.
struct TextureInfo {
    display::Texture texture;
    display::Point pivot;
};

/// The frames of one animation for every whole degree of direction. Each degree shows the nearest authored direction,
/// and the higher one when it lies halfway between two.
class AnimationInfo {
public:
    static constexpr int SLOT_COUNT = 360;

    AnimationInfo(const AnimationDescription& description, const display::Texture& atlas);

    /// The whole degrees of an angle in radians, cut toward zero and brought into 0..359.
    [[nodiscard]] static int slotOf(double angle);

    [[nodiscard]] int fps() const { return _fps; }
    /// Atlas pixels for one map pixel.
    [[nodiscard]] double scale() const { return _scale; }
    /// Never empty.
    [[nodiscard]] std::span<const TextureInfo> frames(int slot = 0) const { return _directions[_slots.at(slot)]; }

private:
    int _fps;
    double _scale;
    std::vector<std::vector<TextureInfo>> _directions;
    std::array<std::uint16_t, SLOT_COUNT> _slots{};
};

} // namespace view
