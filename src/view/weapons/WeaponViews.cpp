/*
 * Turns the signals of a weapon into flashes, sounds and lock marks. makeWeaponView() picks the
 * view, whose constructor connects the handlers; from then on the weapon drives it. Each view
 * holds what it must end later, a looped sound or a lock, and ends it on a signal or in its
 * destructor.
 */
#include "view/weapons/WeaponViews.h"

#include "view/Projection.h"
#include "world/weapons/Weapon.h"

namespace view {

// The layer is looked up once, so an unknown name throws here and not at the first shot.
WeaponGeneric::WeaponGeneric(world::Weapon& weapon, Effects& effects)
    : WeaponView(weapon), _effects(effects), _flashLayer(flashLayerOf(weapon.info().graphics)) {
    const data::WeaponGraphics& graphics = weapon.info().graphics;
    _connections += weapon.shot.connect([this](int shotNumber) { onWeaponShot(shotNumber); });
    if (graphics.sound && graphics.sound->loop) {
        _connections += weapon.idle.connect([this] { stopSound(_loop); });
        _connections += weapon.noAmmo.connect([this] { stopSound(_loop); });
    }
}

void WeaponGeneric::onWeaponShot(int shotNumber) {
    const auto& [view, sound, flash] = _weapon.info().graphics;
    const world::Position3D muzzle = _weapon.getAbsolutePosition(true);
    if (flash)
        _effects.addMuzzleFlash(*flash, angleOf(Projection::stepOf(muzzle.direction())), Projection::toMap(muzzle),
                                _flashLayer);
    // While a loop is held, later shots of the burst do not start another. With `firstShotOnly`,
    // shots 1, 2 and 3 give one sound, at shot 1.
    if (!sound || _loop || (sound->firstShotOnly && shotNumber != 1))
        return;
    media::SoundHandle played = playSound({sound->id, sound->volume}, muzzle, {.loop = sound->loop, .delayPlay = true});
    if (sound->loop)
        _loop = std::move(played);
}

Javelin::Javelin(world::Weapon& weapon) : WeaponView(weapon) {
    _connections += weapon.aiming.connect([this] { lockOn(); });
    _connections += weapon.idle.connect([this] { letGo(); });
    _connections += weapon.shot.connect([this] { onShot(); });
}

void Javelin::lockOn() {
    // Letting go first keeps the counts right when aiming is signalled again: going from one
    // target to another lowers the first by 1 and raises the second by 1.
    letGo();
    _tone = playSound(LOCKING_TONE, _weapon.getAbsolutePosition(), {});
    // The target is kept here so that letGo() lowers the count on the very one that was raised,
    // whatever the weapon aims at by then.
    _target = _weapon.target();
    if (_target)
        ++_target->locking;
}

void Javelin::onShot() {
    letGo();
    _tone = playSound(LOCKED_TONE, _weapon.getAbsolutePosition(), {});
}

void Javelin::letGo() {
    stopSound(_tone);
    // Emptying `_target` in the same step makes repeated calls harmless, such as idle after a shot
    // and then the destructor.
    if (const auto target = std::exchange(_target, nullptr))
        --target->locking;
}

// A flash that names no layer goes to SfxDynamic, as does a weapon without a flash.
Layer flashLayerOf(const data::WeaponGraphics& graphics) {
    const auto& flash = graphics.muzzleFlash;
    return flash && !flash->layer.empty() ? layerNamed(flash->layer) : Layer::SfxDynamic;
}

std::unique_ptr<WeaponView> makeWeaponView(world::Weapon& weapon, Effects& effects) {
    if (weapon.info().graphics.view == data::WeaponViewKind::Javelin)
        return std::make_unique<Javelin>(weapon);
    return std::make_unique<WeaponGeneric>(weapon, effects);
}

} // namespace view
