/*
 * Draws a soldier with one of three clips, chosen anew in each update from the unit's state: death
 * first, then running, and firing for all the rest. The clips share the figure's place, so play
 * shows one and hides the others.
 */
#include "view/units/UnitInfantryGeneric.h"

#include "view/Rounding.h"
#include "world/units/Unit.h"

namespace view {
namespace {

/// The body fades over this last share of its time on the ground.
constexpr double FADE_SHARE = 0.5;
constexpr int FADE_STEPS = 5;

} // namespace

UnitInfantryGeneric::UnitInfantryGeneric(const data::UnitGraphics& graphics)
    : UnitGeneric(SpotMarker::INFANTRY), _deathClip(addPart(graphics.die)), _fireClip(addPart(graphics.fire)),
      _runClip(addPart(graphics.run)), _offsetAnimation(base::cosmeticRandom().nextNumber()) {}

void UnitInfantryGeneric::update() {
    UnitGeneric::update();
    const world::Unit& soldier = unit();
    if (!soldier.isLive()) {
        play(_deathClip, soldier.deathElapsedTime(), Playback::Once);
        // Rounds the fade to a few steps instead of letting the opacity change in each frame.
        _deathClip.setAlpha(quantize(fadeOfTheDead(FADE_SHARE), FADE_STEPS));
    } else if (soldier.idle() && soldier.path() && soldier.currentSpeed() > 0) {
        // The random offset, drawn once per view, keeps soldiers from running in step.
        play(_runClip, soldier.elapsedTime() + _offsetAnimation, Playback::Loop);
    } else {
        play(_fireClip, soldier.elapsedTime(), Playback::Loop);
    }
}

void UnitInfantryGeneric::play(SpriteSheetClip& clip, double time, Playback playback) {
    for (SpriteSheetClip* each : {&_deathClip, &_fireClip, &_runClip})
        each->setVisible(each == &clip);
    // The unit's heading and the given time together select the frame.
    clip.goTo(unit().position().getAlpha(), time, playback);
}

} // namespace view
