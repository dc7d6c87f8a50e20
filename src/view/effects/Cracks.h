#pragma once

#include "base/Signal.h"
#include "display/scene/Image.h"

#include <string_view>

namespace view {

/// Where and how large an impact cracks the ground, in map pixels.
struct CrackSpread {
    int dispersion = 0;
    int minSize = 0;
    /// Just above the largest size.
    int maxSize = 0;
};

/// The scars that impacts leave on the ground. The more there are, the less likely the next one is.
class Cracks {
public:
    static constexpr std::string_view REGION = "crack";

    Cracks();

    /// Whether an impact may lay a crack now. Every yes counts, whether or not one is then laid.
    [[nodiscard]] bool needAddCrack();
    [[nodiscard]] double chance() const;
    void addCrack(display::Point impact, const CrackSpread& spread);

    /// A crack, placed in map pixels, for the ground to copy.
    base::Signal<const display::Image&> laid;

private:
    display::Image _stamp;
    int _count = 0;
};

} // namespace view
