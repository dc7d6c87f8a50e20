#pragma once

#include "display/scene/Container.h"

namespace screens {

/// The three stars of a story level, named "star1" to "star3". A won star is bright, in the metal of the hardest
/// difficulty at which it was won. The origin is the row's centre.
class StarRow : public display::Container {
public:
    /// `level` counts from 0. It shows the slot's record as it is now.
    StarRow(int level, double starSize, double pitch);

    /// Dims all, then lights the first `stars` one after another.
    void fill(int stars);
    /// Takes the metals from the slot's record again, one star after another.
    void colorateStars();

private:
    [[nodiscard]] DisplayObject& star(int number) const { return childAt(static_cast<std::size_t>(number - 1)); }
    void tintStar(int number);

    int _level;
};

} // namespace screens
