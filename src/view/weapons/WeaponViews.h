#pragma once

#include "view/Sounds.h"
#include "view/effects/Effects.h"

namespace world {
class Target;
class Weapon;
} // namespace world

namespace view {

/// Makes one weapon seen and heard for as long as its unit is in the world. Ending it does not touch the weapon.
class WeaponView {
public:
    WeaponView(const WeaponView&) = delete;
    WeaponView& operator=(const WeaponView&) = delete;
    virtual ~WeaponView() = default;

protected:
    explicit WeaponView(const world::Weapon& weapon) : _weapon(weapon) {}

    const world::Weapon& _weapon;
    base::Connections _connections;
};

/// The flash and the sound that the weapon's row names. A looped sound lasts as long as the burst.
class WeaponGeneric final : public WeaponView {
public:
    WeaponGeneric(world::Weapon& weapon, Effects& effects);
    ~WeaponGeneric() override { stopSound(_loop); }

private:
    void onWeaponShot(int shotNumber);

    Effects& _effects;
    Layer _flashLayer;
    media::SoundHandle _loop;
};

/// A launcher that locks on before it fires. It sounds its tones, and counts itself in the target's `locking`, which
/// the target's lock pointer shows.
class Javelin final : public WeaponView {
public:
    static constexpr SoundCue LOCKING_TONE{"javelin-locking", 0.05};
    static constexpr SoundCue LOCKED_TONE{"javelin-locked", 0.05};

    explicit Javelin(world::Weapon& weapon);
    ~Javelin() override { letGo(); }

private:
    void lockOn();
    void onShot();
    void letGo();

    std::shared_ptr<world::Target> _target;
    media::SoundHandle _tone;
};

/// Throws `base::Error` when the row names an unknown layer.
[[nodiscard]] Layer flashLayerOf(const data::WeaponGraphics& graphics);

[[nodiscard]] std::unique_ptr<WeaponView> makeWeaponView(world::Weapon& weapon, Effects& effects);

} // namespace view
