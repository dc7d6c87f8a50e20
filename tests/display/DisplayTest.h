#pragma once

#include "display/scene/Shape.h"
#include "support/DisplayHarness.h"

#include <gtest/gtest.h>

namespace display {

constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;
constexpr Rgb BLUE = 0x0000FF;

/// A stage of 200 x 100 units, at two pixels to the unit.
class DisplayTest : public testing::Test, protected support::DisplayHarness {
protected:
    DisplayTest() : DisplayHarness({.pixelWidth = 400, .pixelHeight = 200, .stageSize = {200, 100}}) {}

    static Shape& addBox(Container& parent, const Rect& area, const Paint& paint = WHITE) {
        return parent.add<Shape>(area, paint);
    }

    static Texture plainTexture(Rgb color, int side = 10) {
        return Texture::fromBitmap({side, side, 0xFF000000 | color});
    }

    /// Allows each channel the error of eight-bit blending.
    testing::AssertionResult shows(Point position, Rgb expected) {
        constexpr int TOLERANCE = 3;
        const Rgb seen = colorAt(position);
        for (const int shift : {0, 8, 16})
            if (std::abs(static_cast<int>(seen >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) >
                TOLERANCE)
                return testing::AssertionFailure() << fmt::format("the colour is {:06X}", seen);
        return testing::AssertionSuccess();
    }

    Tree& root = vectorTree();
    /// What the listeners of a test have heard, in order.
    std::string heard;

    auto note(const char* word) {
        return [this, word] { heard += std::string(word) + ' '; };
    }
};

} // namespace display
