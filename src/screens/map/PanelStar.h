#pragma once

#include "display/scene/Container.h"
#include "media/text/SmartTextField.h"

namespace screens {

/// The counter named "stars": the stars won, out of all there are.
class PanelStar : public display::Container {
public:
    static constexpr double WIDTH = 101;
    static constexpr double HEIGHT = 42;

    explicit PanelStar(int stars, bool withBG = true);

    void Update(int stars) { _count->setText(std::to_string(stars)); }

private:
    media::SmartTextField* _count = nullptr;
};

} // namespace screens
