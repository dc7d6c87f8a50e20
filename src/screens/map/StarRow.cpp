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
constexpr double LIGHT_UP_SECONDS = 1;
constexpr display::Glow EARNED_GLOW{.alpha = 0.5, .blur = 3, .strength = 2};

} // namespace

StarRow::StarRow(int level, double starSize, double pitch) : _level(level) {
    const int earned = GameState::getInstance().getMapStory(level).best();
    for (int number = 1; number <= MAX_STARS; ++number) {
        const display::Rect place = display::Rect{(number - 2) * pitch, 0, 0, 0}.inflated(starSize / 2, starSize / 2);
        // Wrapped, so that the glow is measured in points and not in the picture's reduced units.
        auto& each = add<Container>();
        each.addChild(media::pictureIn("star", place));
        each.setName("star" + std::to_string(number));
        each.setAlpha(number <= earned ? 1 : UNEARNED_ALPHA);
        each.setGlow(number <= earned ? EARNED_GLOW : display::NO_GLOW);
        tintStar(number);
    }
}

void StarRow::fill(int stars) {
    for (int number = 1; number <= MAX_STARS; ++number) {
        star(number).setAlpha(UNEARNED_ALPHA);
        if (number <= stars)
            star(number)
                .tween(LIGHT_UP_SECONDS)
                .delay(number * STAGGER_SECONDS)
                .alpha(1)
                .glow(EARNED_GLOW)
                .ease(display::Ease::OutCubic);
    }
}

void StarRow::colorateStars() {
    for (int number = 1; number <= MAX_STARS; ++number)
        after(number * STAGGER_SECONDS, [this, number] { tintStar(number); });
}

void StarRow::tintStar(int number) {
    if (const int difficulty = GameState::getInstance().getMapStory(_level).difficultyOfStar(number))
        star(number).setTint(media::GraphicTools::difficultyColor(difficulty));
}

} // namespace screens
