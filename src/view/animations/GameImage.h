#pragma once

#include "display/scene/Image.h"
#include "view/animations/AnimationInfo.h"

#include <string_view>

namespace view {

/// A frame of a named animation at its authored scale, with the frame's pivot on its position.
class GameImage : public display::Image {
public:
    /// Shows the first frame. Throws `base::Error` for an unknown name.
    explicit GameImage(std::string_view animation) { setAnimation(animation); }

    /// Goes back to the first frame and the authored scale, of another animation.
    void setAnimation(std::string_view animation);
    [[nodiscard]] const AnimationInfo& animation() const { return *_animation; }

protected:
    void showFrame(const TextureInfo& frame);
    /// Scales it evenly so that it is this long along its own axis.
    void fitWidth(double width) { setScale(width / texture().width()); }

private:
    const AnimationInfo* _animation = nullptr;
};

/// A picture that is turned and sized to fit a direction of flight.
class TransformableImage : public GameImage {
public:
    using GameImage::GameImage;

    /// Makes it `size` long and turns it about its top left corner, which is put at `point`. `angle` runs
    /// anticlockwise. A size of 0 changes nothing.
    void fit(double angle, double size, display::Point point);
};

} // namespace view
