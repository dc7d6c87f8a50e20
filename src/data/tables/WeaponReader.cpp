/*
 * Reads the JSON tables of projectiles and weapons into maps keyed by code. Projectiles have to be
 * read first: readWeapons resolves each PROJCODE against that map, and the weapon keeps a bare
 * pointer to the record. The projectile records must therefore stay where they are for as long as
 * the weapons are used. A weapon row passes through readWeapon, which fixes the weapon's kind
 * before it hands the shot to readShot and the looks to readGraphics.
 */
#include "data/tables/TableReaders.h"

namespace data {

namespace {

// Upper bound for both ends of QUEUE.
constexpr int MAX_BURST = 1000;
// FIRERATE counts shots a second, so this floor rules out zero and allows at most 1 / 0.01 = 100
// seconds between shots.
constexpr double MIN_RATE = 0.01;

constexpr Word<ProjectileKind> PROJECTILE_KINDS[] = {{"Direct", ProjectileKind::Direct},
                                                     {"Indirect", ProjectileKind::Indirect},
                                                     {"Guided", ProjectileKind::Guided},
                                                     {"SelfGuided", ProjectileKind::SelfGuided}};
constexpr Word<WeaponKind> WEAPON_KINDS[] = {{"Direct", WeaponKind::Direct},
                                             {"Indirect", WeaponKind::Indirect},
                                             {"Guided", WeaponKind::Guided},
                                             {"Air", WeaponKind::Air},
                                             {"Detector", WeaponKind::Detector}};
// None has no word here: a weapon gets it by leaving SUBCLASS out.
constexpr Word<DetectorClass> DETECTOR_CLASSES[] = {{"live", DetectorClass::Live}, {"tech", DetectorClass::Tech}};
constexpr Word<bool> AIR_ONLY[] = {{"", false}, {"air", true}};
constexpr Word<WeaponViewKind> WEAPON_VIEWS[] = {{"", WeaponViewKind::WeaponGeneric},
                                                 {"WeaponGeneric", WeaponViewKind::WeaponGeneric},
                                                 {"Javelin", WeaponViewKind::Javelin}};
constexpr Word<MuzzleFlashKind> FLASH_KINDS[] = {{"MuzzleFlash", MuzzleFlashKind::MuzzleFlash},
                                                 {"MuzzleFlashCannon", MuzzleFlashKind::MuzzleFlashCannon}};

// A Direct projectile suits both Direct and Air weapons, and both guided kinds need a Guided
// weapon. No projectile suits a Detector, which is why readWeapon skips the shot for it.
bool fires(WeaponKind weapon, ProjectileKind projectile) {
    switch (projectile) {
    case ProjectileKind::Direct: return weapon == WeaponKind::Direct || weapon == WeaponKind::Air;
    case ProjectileKind::Indirect: return weapon == WeaponKind::Indirect;
    case ProjectileKind::Guided:
    case ProjectileKind::SelfGuided: return weapon == WeaponKind::Guided;
    }
    // Reached only by a value outside the enumerators, which then suits no weapon.
    return false;
}

// Keeps an absent key apart from a zero. For PIERCING this matters: a row with 0 keeps 0, while a
// row without the key makes armorPiercing fall back to the projectile's value.
std::optional<double> readOptionalQuantity(const JsonReader& row, std::string_view key) {
    const auto member = row.find(key);
    return member ? std::optional(readQuantity(*member)) : std::nullopt;
}

// Needs weapon.kind to be set already, since both the match with the projectile and the rule for
// the speed depend on it.
void readShot(const JsonReader& shot, const Tables::ByCode<ProjectileInfo>& projectiles, WeaponInfo& weapon) {
    weapon.projectile = &readReference(shot["PROJCODE"], projectiles, "a code of the projectiles table");
    if (!fires(weapon.kind, weapon.projectile->kind))
        shot["PROJCODE"].expected("a projectile whose CLASS suits the weapon's");
    // A shot without speed would never arrive; a ballistic weapon works its own speed out.
    weapon.projectileSpeed = weapon.kind == WeaponKind::Indirect ? readQuantityOr(shot, "PROJSPEED", 0)
                                                                 : shot["PROJSPEED"].numberIn(1, MAX_QUANTITY);
    // An absent RANDVIS and a 0 both leave the share at its default of 1; 0.25 is stored as it
    // stands.
    if (const double share = readQuantityOr(shot, "RANDVIS", 0); share != 0)
        weapon.visibleShare = share;
}

WeaponGraphics readGraphics(const JsonReader& record) {
    WeaponGraphics graphics;
    if (const auto view = record.find("CLASS"))
        graphics.view = view->choice(WEAPON_VIEWS);
    // Once SOUND is there, its ID and VOLUME are read without a fallback; only the two flags have
    // defaults, the same as in WeaponSound.
    if (const auto sound = record.find("SOUND"))
        graphics.sound = {.id = (*sound)["ID"].text(),
                          .volume = (*sound)["VOLUME"].numberIn(0, 1),
                          .firstShotOnly = sound->flagOr("FIRSTSHOT", true),
                          .loop = sound->flagOr("LOOP", false)};
    if (const auto flash = record.find("MUZZLEFLASH")) {
        graphics.muzzleFlash = MuzzleFlashInfo{.kind = (*flash)["CLASS"].choice(FLASH_KINDS),
                                               .size = (*flash)["SIZE"].integerIn(0, MAX_QUANTITY)};
        // Without a LAYER the flash keeps the default of MuzzleFlashInfo.
        if (flash->flagOr("LAYER", false))
            graphics.muzzleFlash->layer = (*flash)["LAYER"].text();
    }
    return graphics;
}

WeaponInfo readWeapon(const std::string& code, const JsonReader& row,
                      const Tables::ByCode<ProjectileInfo>& projectiles) {
    WeaponInfo weapon;
    weapon.code = code;
    // Comes before the shot, because readShot judges the projectile by this kind.
    weapon.kind = row["CLASS"].choice(WEAPON_KINDS);
    if (const auto subclass = row.find("SUBCLASS"))
        weapon.subclass = subclass->choice(DETECTOR_CLASSES);
    // A detector keeps a null projectile, so its armorPiercing is 0.001 unless the row gives
    // PIERCING.
    if (weapon.kind != WeaponKind::Detector)
        readShot(row["PROJECTILE"], projectiles, weapon);
    weapon.range = readQuantity(row["RANGE"]);
    weapon.antiAirRange = readQuantityOr(row, "AARANGE", 0);
    weapon.prepareTime = readQuantity(row["PREPTIME"]);
    // The lower end is read first because it limits the upper one: with _min at 3, _max may run
    // from 3 to 1000. AIMTIME below follows the same order, so neither range can come out
    // reversed.
    weapon.queue.min = row["QUEUE"]["_min"].integerIn(1, MAX_BURST);
    weapon.queue.max = row["QUEUE"]["_max"].integerIn(weapon.queue.min, MAX_BURST);
    weapon.aimTime.min = readQuantity(row["AIMTIME"]["_min"]);
    weapon.aimTime.max = row["AIMTIME"]["_max"].numberIn(weapon.aimTime.min, MAX_QUANTITY);
    weapon.piercing = readOptionalQuantity(row, "PIERCING");
    weapon.visibilityMult = readOptionalQuantity(row, "VISMULT");
    weapon.visibilityTime = readOptionalQuantity(row, "VISTIME");
    weapon.vulnerability = readOptionalQuantity(row, "VULNERABILITY");
    weapon.airOnly = row["UNITSATTACK"].choice(AIR_ONLY);
    weapon.fireRate = row["FIRERATE"].numberIn(MIN_RATE, MAX_QUANTITY);
    weapon.damage = readQuantity(row["DMG"]);
    weapon.delayCompensation = row.flagOr("DELAYCOMPENSATION", false);
    weapon.aimIfLost = row.flagOr("AIMIFLOST", false);
    weapon.accuracy = readQuantityOr(row, "ACCURACY", 0);
    weapon.delay = readQuantityOr(row, "DELAY", 0);
    // ROTSPEED stands in the GRAPHICS record but is stored on the weapon itself, so readGraphics
    // does not deal with it.
    weapon.rotateSpeed = readQuantityOr(row["GRAPHICS"], "ROTSPEED", 0);
    weapon.graphics = readGraphics(row["GRAPHICS"]);
    return weapon;
}

} // namespace

Tables::ByCode<ProjectileInfo> readProjectiles(const JsonReader& table) {
    Tables::ByCode<ProjectileInfo> projectiles;
    // The code is stored twice, as the key and inside the record. FORCE is the only column with a
    // fallback.
    for (const auto& [code, row] : table.members())
        projectiles[code] = {.code = code,
                             .kind = row["CLASS"].choice(PROJECTILE_KINDS),
                             .multiTarget = row["MULTITARGET"].flag(),
                             .damageRange = readQuantity(row["DMGRANGE"]),
                             .piercing = readQuantity(row["PIERCING"]),
                             .force = readQuantityOr(row, "FORCE", 0)};
    return projectiles;
}

Tables::ByCode<WeaponInfo> readWeapons(const JsonReader& table, const Tables::ByCode<ProjectileInfo>& projectiles) {
    Tables::ByCode<WeaponInfo> weapons;
    for (const auto& [code, row] : table.members())
        weapons[code] = readWeapon(code, row, projectiles);
    return weapons;
}

} // namespace data
