/*
 * Puts frames from the `AnimationCache` on an image, with their pivot and scale.
 */
#include "view/animations/GameImage.h"

#include "view/Rounding.h"
#include "view/animations/AnimationCache.h"

namespace view {

void GameImage::setAnimation(std::string_view animation) {
    _animation = &AnimationCache::getInstance().require(animation);
    showFrame(_animation->frames()[0]);
    // A scale of 2 atlas pixels per map pixel draws the frame at half size.
    setScale(1 / _animation->scale());
}

void GameImage::showFrame(const TextureInfo& frame) {
    setTexture(frame.texture);
    setPivot(frame.pivot);
}

void TransformableImage::fit(double angle, double size, display::Point point) {
    constexpr double STEPS_PER_RADIAN = 36;
    if (size == 0)
        return;
    // Replaces the frame's own pivot, so that the picture turns about its corner.
    setPivot({});
    setRotation(-quantize(angle, STEPS_PER_RADIAN));
    fitWidth(size);
    setPosition(point);
}

} // namespace view
