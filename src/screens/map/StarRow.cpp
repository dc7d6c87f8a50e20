/*
 * Holds a row of stars as children whose order is their number, and changes their opacity, glow
 * and tint. `hide` and `light` set how many are shown as earned, while `colorateStars` reads the
 * tints from the slot's record, independently of that. Both of the first two cancel running
 * tweens, so the latest call decides the look.
 */
#include "screens/map/StarRow.h"

#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "progress/GameState.h"

namespace screens {
namespace {

using progress::GameState;
using progress::MAX_STARS;

constexpr double UNEARNED_ALPHA = 0.3;
constexpr double STAGGER_SECONDS = 0.5;
constexpr display::Glow EARNED_GLOW{.alpha = 0.5, .blur = 3, .strength = 2};

} // namespace

StarRow::StarRow(int level, double starSize, double pitch) : _level(level) {
    for (int number = 1; number <= MAX_STARS; ++number) {
        // The 2 puts the middle star at the origin. With a pitch of 21 and a size of 16, star 1 is
        // centred at -21 and spans -29 to -13.
        const display::Rect place = display::Rect{(number - 2) * pitch, 0, 0, 0}.inflated(starSize / 2, starSize / 2);
        // Wrapped, so that the glow is measured in points and not in the picture's reduced units.
        auto& each = add<Container>();
        each.addChild(media::pictureIn("star", place));
        each.setName("star" + std::to_string(number));
        each.setAlpha(UNEARNED_ALPHA);
        // `star` finds its star by child index, so this works only after the star has been added,
        // and no other child may come before the stars.
        tintStar(number);
    }
}

void StarRow::hide() {
    for (int number = 1; number <= MAX_STARS; ++number) {
        // A delayed tween from `light` would otherwise bring the star back after it was hidden.
        star(number).removeTweens();
        star(number).setAlpha(0);
    }
}

void StarRow::light(int stars, double seconds, bool glowing) {
    for (int number = 1; number <= MAX_STARS; ++number) {
        DisplayObject& each = star(number);
        each.removeTweens();
        each.setAlpha(UNEARNED_ALPHA);
        if (number > stars)
            continue;
        const display::Glow glow = glowing ? EARNED_GLOW : display::NO_GLOW;
        // With one second, star 1 starts after 0.5 seconds, star 2 after 1 and star 3 after 1.5.
        if (seconds > 0)
            each.tween(seconds)
                .delay(number * STAGGER_SECONDS * seconds)
                .alpha(1)
                .glow(glow)
                .ease(display::Ease::OutCubic);
        else {
            each.setAlpha(1);
            each.setGlow(glow);
        }
    }
}

void StarRow::colorateStars() {
    for (int number = 1; number <= MAX_STARS; ++number)
        after(number * STAGGER_SECONDS, [this, number] { tintStar(number); });
}

void StarRow::tintStar(int number) {
    // A difficulty of 0 leaves the tint as it is.
    if (const int difficulty = GameState::getInstance().getMapStory(_level).difficultyOfStar(number))
        star(number).setTint(media::GraphicTools::difficultyColor(difficulty));
}

} // namespace screens
