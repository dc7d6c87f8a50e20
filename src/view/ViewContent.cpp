/*
 * Gathers into four sets the names that the battlefield can ask for. `collectContent` starts with
 * the names fixed in the code, then walks the unit and weapon tables, and ends with the projectile
 * looks. The helpers fill one `ViewContent` passed by reference, and its sets merge a name that
 * several rows share.
 */
#include "view/ViewContent.h"

#include "data/tables/Tables.h"
#include "view/markers/Markers.h"
#include "view/projectiles/ProjectileLooks.h"
#include "view/units/UnitHelicopterGeneric.h"
#include "view/weapons/WeaponViews.h"

namespace view {
namespace {

// Skips empty names, so callers may pass optional fields, such as the rotor of a look, without
// testing them first.
void add(std::set<std::string>& set, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        if (!name.empty())
            set.emplace(name);
}

void addFixedNames(ViewContent& content) {
    add(content.animations, {HealthBar::ALLIES, HealthBar::ENEMY, LockPointer::LOCKING, LockPointer::LOCKED,
                             SpotMarker::INFANTRY, SpotMarker::VEHICLE, StrikeZone::ANIMATION, BulletLook::ANIMATION});
    for (const ExplosionClip* clip : explosions::ALL)
        add(content.animations, {clip->animation});
    for (const auto kind : {data::MuzzleFlashKind::MuzzleFlash, data::MuzzleFlashKind::MuzzleFlashCannon})
        for (const std::string_view animation : MuzzleFlash::animationsOf(kind))
            add(content.animations, {animation});

    add(content.regions, {BasePoint::REGION, Circle3D::REGION, Cracks::REGION, ScoutSeeking::REGION,
                          UnitHelicopterGeneric::SHADOW_REGION});
    for (const ParticleKind* kind : puffs::ALL)
        add(content.regions, {kind->region});

    add(content.sounds, {Javelin::LOCKING_TONE.name, Javelin::LOCKED_TONE.name, TankShellLook::IMPACT.name});
    for (const std::string_view line : radio::allLines())
        add(content.radioLines, {line});
}

// A vehicle look takes precedence over the infantry view. A unit with neither adds nothing.
void addUnit(ViewContent& content, const data::UnitInfo& unit) {
    if (const auto look = vehicleLookOf(unit)) {
        add(content.animations, {look->body, look->emptyBody, look->turret, look->rotor});
        add(content.sounds, {look->motor.sound.name});
    } else if (unit.graphics.view == data::UnitViewKind::UnitInfantryGeneric) {
        add(content.animations, {unit.graphics.run, unit.graphics.fire, unit.graphics.die});
    }
}

void addWeapon(ViewContent& content, const data::WeaponGraphics& weapon) {
    if (weapon.sound)
        add(content.sounds, {weapon.sound->id});
    // Called only for its check: it throws when the row names a layer that does not exist. The
    // layer itself adds no name.
    static_cast<void>(flashLayerOf(weapon));
}

} // namespace

ViewContent collectContent(const data::Tables& tables) {
    ViewContent content;
    addFixedNames(content);
    for (const auto& [code, unit] : tables.units())
        addUnit(content, unit);
    for (const auto& [code, weapon] : tables.weapons())
        addWeapon(content, weapon.graphics);
    for (const ProjectileLook& entry : projectileLooks()) {
        // Other kinds of look are passed over here. The bullet's animation and the tank shell's
        // impact sound come from `addFixedNames`, as do the animations of the blasts, so an
        // explosive look adds just its sprite and two sounds.
        if (const auto* explosive = std::get_if<ExplosiveLook>(&entry.look)) {
            add(content.animations, {explosive->sprite.animation});
            add(content.sounds, {explosive->launchSound.name, explosive->blast.sound.name});
        }
    }
    return content;
}

} // namespace view
