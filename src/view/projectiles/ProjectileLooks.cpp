/*
 * Holds the fixed table that maps a projectile's code to what is seen and heard of it. The small
 * constants and helper functions above the table are building blocks that several entries share,
 * so changing one changes each shot that uses it. Callers either walk the whole table or look up
 * one code. Both hand out references into static storage, which is why a view may keep a pointer
 * to its look for as long as it likes.
 */
#include "view/projectiles/ProjectileLooks.h"

namespace view {
namespace {

constexpr ShotSprite ROCKET{"rocket32px", 16};
// Borrows the rocket's picture and differs just in length, 20 map pixels against 16.
constexpr ShotSprite LONG_ROCKET{ROCKET.animation, 20};
constexpr ShotSprite SHELL{"bomb32px", 7};
constexpr ShotSprite MORTAR_BOMB{SHELL.animation, 5};

constexpr std::nullopt_t NO_TRAIL = std::nullopt;
constexpr ParticleStyle ANTI_AIR_TRAIL{&puffs::TRAIL_WHITE, {100, 2, 1, 2.5}};

// The size factor fills both of the last two numbers of the style: trail(40, 1, 0.6) gives {40, 1,
// 0.6, 0.6}.
constexpr ParticleStyle trail(double rate, double lifeSpan = 1, double sizeFactor = 1) {
    return {&puffs::TRAIL, {rate, lifeSpan, sizeFactor, sizeFactor}};
}

// Explosive::init hands this cue to playSound like any other, so a launch without sound needs no
// branch there.
constexpr SoundCue SILENT{};
constexpr SoundCue TUBE_LAUNCH{"rpg7-launch", 0.2};
constexpr SoundCue MISSILE_LAUNCH{"missile-launch", 0.2};
constexpr SoundCue POD_LAUNCH{"hydra70-launch", 0.05};

constexpr CrackSpread SMALL_CRACK{12, 20, 50};
constexpr CrackSpread LARGE_CRACK{5, 70, 90};
constexpr SoundCue WARHEAD{"hit40-explosion", 0.4};

constexpr Blast SALVO_BLAST{{"cbu100explosion", 0.25}, 0, &explosions::M888, SMALL_CRACK};
constexpr Blast MORTAR_BLAST{{"mortar-explosion", 0.4}, 1, &explosions::M888, SMALL_CRACK};
constexpr Blast MISSILE_BLAST{WARHEAD, 0, &explosions::JAVELIN, SMALL_CRACK};
constexpr Blast GRENADE_BLAST{WARHEAD, 0, &explosions::SMAW, SMALL_CRACK};
// Has no crack at all, so the ground stays whole however low the burst is, and it is drawn in the
// Air layer instead of the default one.
constexpr Blast AIR_BURST{WARHEAD, 0, &explosions::AIR, std::nullopt, Layer::Air};
constexpr Blast POD_BLAST{{"hydra70-explosion", 0.25}, 0, &explosions::HYDRA70, SMALL_CRACK};

// Shots that share this recording differ in volume alone; the lead of 0.29 seconds belongs to the
// recording and stays the same for them.
constexpr Blast howitzerBlast(double volume) {
    return {{"xm982-explosion", volume}, 0.29, &explosions::XM982, SMALL_CRACK};
}

constexpr Blast heavyBlast(double volume) {
    return {{"amg-65-explosion", volume}, 0.85, &explosions::BIG, LARGE_CRACK};
}

constexpr ExplosiveLook SMAW_HEAA{ROCKET, trail(80), TUBE_LAUNCH, GRENADE_BLAST};
constexpr ExplosiveLook BGM71{ROCKET, trail(40, 1, 0.6), TUBE_LAUNCH, MISSILE_BLAST};

// The type of look in an entry selects the launch and land overloads in ProjectileViews. Codes
// should be unique, since a lookup stops at the first match.
constexpr ProjectileLook LOOKS[] = {
    {"Bullet545", BulletLook{2}},
    {"Bullet556", BulletLook{2}},
    {"Bullet762", BulletLook{3}},
    {"Bullet762S", BulletLook{5}},
    {"Bullet762M", BulletLook{5, &explosions::BULLET_IMPACT}},
    {"Bullet127", BulletLook{4}},
    {"Bullet145", BulletLook{2}},
    {"Shell125", TankShellLook{}},
    {"Shell115", TankShellLook{}},
    {"SmawHEAA_L1", SMAW_HEAA},
    {"SmawHEAA_L2", SMAW_HEAA},
    {"RpgHEAA", SMAW_HEAA},
    {"BGM71_L3", BGM71},
    {"BGM71_L4", BGM71},
    {"JavelinRocket", ExplosiveLook{ROCKET, trail(80), MISSILE_LAUNCH, MISSILE_BLAST}},
    {"W9M31", ExplosiveLook{ROCKET, ANTI_AIR_TRAIL, MISSILE_LAUNCH, AIR_BURST}},
    {"Hydra70", ExplosiveLook{ROCKET, trail(100, 0.35), POD_LAUNCH, POD_BLAST}},
    {"MLRSRocket", ExplosiveLook{LONG_ROCKET, trail(100), SILENT, SALVO_BLAST}},
    {"M888", ExplosiveLook{MORTAR_BOMB, NO_TRAIL, SILENT, MORTAR_BLAST}},
    {"M106HE", ExplosiveLook{SHELL, NO_TRAIL, SILENT, MORTAR_BLAST}},
    {"M101A1", ExplosiveLook{SHELL, trail(200), SILENT, howitzerBlast(0.75)}},
    {"M107", ExplosiveLook{ROCKET, trail(80), SILENT, howitzerBlast(0.3)}},
    {"M982", ExplosiveLook{ROCKET, trail(80), SILENT, howitzerBlast(0.75)}},
    {"FAB250", ExplosiveLook{ROCKET, trail(200), SILENT, heavyBlast(0.45)}},
    {"AGM65", ExplosiveLook{ROCKET, trail(200), SILENT, heavyBlast(0.25)}},
};

} // namespace

std::span<const ProjectileLook> projectileLooks() {
    return LOOKS;
}

// Scans the table from the top and compares whole codes, case included. The result points into the
// table and stays valid for the whole run.
const ProjectileLook* findProjectileLook(std::string_view code) {
    const auto* found = std::ranges::find(LOOKS, code, &ProjectileLook::code);
    return found == std::end(LOOKS) ? nullptr : found;
}

} // namespace view
