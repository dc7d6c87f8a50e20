#pragma once

#include "base/Service.h"
#include "data/GlobalConstants.h"

namespace data {

/// Fits the design stage to the device: a wider screen keeps the height and gains width, a narrower one keeps the
/// width and gains height. The result is the fill area, in which every layout is measured.
class ScreenGeometry : public base::Service<ScreenGeometry> {
public:
    struct Crop {
        double x, y, width, height;
    };

    /// The device's size is in pixels.
    ScreenGeometry(int deviceWidth, int deviceHeight, double dpi);

    /// The part of a full-aspect picture, in its own pixels, that this screen shows. Such a picture is drawn so that
    /// its width fills a 16:9 screen and its height a 4:3 one; a more extreme screen asks for more than there is.
    [[nodiscard]] Crop getRectOfUniaspect(double imageWidth, double imageHeight) const;

    /// A position on the design stage, centred in the fill area.
    [[nodiscard]] int translateX(int x) const;
    [[nodiscard]] int translateY(int y) const;

    /// The richest art that this scale can use.
    [[nodiscard]] Resolution resolution() const;

    const int deviceWidth;
    const int deviceHeight;
    const double deviceAspectRatio;
    const int fillWidth;
    const int fillHeight;
    /// Device pixels per point.
    const double scale;
    const double screenInches;
    const ScreenSize screenSize;
};

[[nodiscard]] inline int fillWidth() {
    return ScreenGeometry::getInstance().fillWidth;
}

[[nodiscard]] inline int fillHeight() {
    return ScreenGeometry::getInstance().fillHeight;
}

} // namespace data
