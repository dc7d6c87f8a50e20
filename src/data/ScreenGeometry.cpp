/*
 * Derives the fill area, the scale and the size class from the device once, in the constructor.
 * The translate methods centre stage positions in that area, and the other two choose the visible
 * part of a picture and the art to load.
 */
#include "data/ScreenGeometry.h"

#include "base/Log.h"
#include "base/Math.h"

#include <algorithm>
#include <cmath>

namespace data {
namespace {

constexpr double SOURCE_ASPECT_RATIO = double{APPLICATIONWIDTH} / APPLICATIONHEIGHT;
constexpr double MIN_ASPECT_RATIO = 4.0 / 3;
constexpr double MAX_ASPECT_RATIO = 16.0 / 9;

constexpr double SMALL_SCREEN_INCHES = 6.1;
constexpr double MEDIUM_SCREEN_INCHES = 8.1;
constexpr double STANDARD_DEFINITION_SCALE = 1.0001;
constexpr double HIGH_DEFINITION_SCALE = 1.3;

ScreenSize sizeClassOf(double inches) {
    if (inches <= SMALL_SCREEN_INCHES)
        return ScreenSize::Small;
    return inches <= MEDIUM_SCREEN_INCHES ? ScreenSize::Medium : ScreenSize::Default;
}

} // namespace

// Members are initialised in the order the class declares them: scale reads fillWidth and
// screenSize reads screenInches, so those must stay declared first. Both pixel sizes act as
// divisors and must not be zero.
ScreenGeometry::ScreenGeometry(int deviceWidth, int deviceHeight, double dpi)
    : deviceWidth(deviceWidth), deviceHeight(deviceHeight),
      deviceAspectRatio(static_cast<double>(deviceWidth) / deviceHeight),
      fillWidth(std::max(APPLICATIONWIDTH, APPLICATIONHEIGHT * deviceWidth / deviceHeight)),
      fillHeight(std::max(APPLICATIONHEIGHT, APPLICATIONWIDTH * deviceHeight / deviceWidth)),
      scale(static_cast<double>(deviceWidth) / fillWidth), screenInches(std::hypot(deviceWidth, deviceHeight) / dpi),
      screenSize(sizeClassOf(screenInches)) {
    base::log::info("Device:{}x{}\nFill:{}x{}\nScale:{}", deviceWidth, deviceHeight, fillWidth, fillHeight, scale);
}

ScreenGeometry::Crop ScreenGeometry::getRectOfUniaspect(double imageWidth, double imageHeight) const {
    // Were the stage 3:2, a 16:9 device would get the full width and 8/9 of the height, from (4/3)
    // / (3/2).
    const double width = imageWidth * std::max(deviceAspectRatio, SOURCE_ASPECT_RATIO) / MAX_ASPECT_RATIO;
    const double height = imageHeight * MIN_ASPECT_RATIO / std::min(deviceAspectRatio, SOURCE_ASPECT_RATIO);
    return {(imageWidth - width) / 2, (imageHeight - height) / 2, width, height};
}

// The fill width is at least the stage's, so the margin added here is not negative.
int ScreenGeometry::translateX(int x) const {
    return base::toInt((fillWidth - APPLICATIONWIDTH) / 2.0 + x);
}

int ScreenGeometry::translateY(int y) const {
    return base::toInt((fillHeight - APPLICATIONHEIGHT) / 2.0 + y);
}

// A scale of exactly 1 counts as Low, and exactly 1.3 as Standard.
Resolution ScreenGeometry::resolution() const {
    if (scale < STANDARD_DEFINITION_SCALE)
        return Resolution::Low;
    return scale > HIGH_DEFINITION_SCALE ? Resolution::High : Resolution::Standard;
}

} // namespace data
