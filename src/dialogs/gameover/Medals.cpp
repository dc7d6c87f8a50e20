/*
 * Animates a row of one to three medals. The constructor adds them all at the origin, invisible
 * and scaled to 0, and queues every tween at once; only the delays put the entrances in order, so
 * nothing has to be called later.
 */
#include "dialogs/gameover/Medals.h"

#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "progress/MapRecord.h"

namespace dialogs {
namespace {

using display::Ease;

constexpr double MEDAL_SCALE = 0.55;
constexpr double MEDAL_ALPHA = 0.9;
constexpr double PITCH = 70;
constexpr double MOVE_SECONDS = 0.35;
constexpr double HALO_BLUR = 10;
/// The tint turns the halo, like the medal, into the difficulty's colour.
constexpr display::Rgb HALO_COLOR = 0xEEEEFF;

/// When the medal of this number, from 1, begins to grow.
constexpr double entranceOf(int number) {
    // Medals 1, 2 and 3 start at 0, 0.7 and 1.4 seconds. Each move takes 0.35, so one has ended
    // before the next begins to pull at the same x.
    return 2 * number * MOVE_SECONDS;
}

/// Grows out of its own centre.
class Medal : public display::Container {
public:
    Medal(display::Rgb color, double delay) {
        auto& picture = addChild(media::picture("medal"));
        picture.setName("picture");
        picture.centerPivot();
        picture.setScale(MEDAL_SCALE);
        setName("medal");
        setGlow({.color = HALO_COLOR, .blur = HALO_BLUR, .strength = 1, .quality = 2});
        setTint(color);
        setScale(0);
        setAlpha(0);
        tween(MOVE_SECONDS).delay(delay).scale(1).alpha(MEDAL_ALPHA).ease(Ease::OutCubic);
    }
};

} // namespace

Medals::Medals(int count, int difficulty) {
    setName("medals");
    setTouchable(false);
    for (int number = 1; number <= std::clamp(count, 1, progress::MAX_STARS); ++number) {
        add<Medal>(media::GraphicTools::difficultyColor(difficulty), entranceOf(number));
        if (number == 1)
            continue;
        // Two medals end at -35 and 35. A third sends them on to -70 and 70 and stays at 0 itself.
        const double spread = (number - 1) * PITCH / 2;
        childAt(0).tween(MOVE_SECONDS).delay(entranceOf(number)).x(-spread).ease(Ease::OutCubic);
        childAt(1).tween(MOVE_SECONDS).delay(entranceOf(number)).x(spread).ease(Ease::OutCubic);
    }
}

} // namespace dialogs
