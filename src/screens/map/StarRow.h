#pragma once

#include "display/scene/Container.h"

namespace screens {

/// The three stars of a story level, named "star1" to "star3", each in the metal of the hardest difficulty at which it
/// was won. The origin is the row's centre.
class StarRow : public display::Container {
public:
    /// `level` counts from 0. The stars take the slot's record as it is now, and stand dimmed.
    StarRow(int level, double starSize, double pitch);

    void hide();
    /// Dims all, then brings the first `stars` to full opacity one after another, over `seconds` each, with a glow
    /// when `glowing`. With no time, at once.
    void light(int stars, double seconds, bool glowing);
    /// Takes the metals from the slot's record again, one star after another.
    void colorateStars();

private:
    [[nodiscard]] DisplayObject& star(int number) const { return childAt(static_cast<std::size_t>(number - 1)); }
    void tintStar(int number);

    int _level;
};

} // namespace screens
