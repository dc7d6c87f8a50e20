#pragma once

#include "data/tables/ProjectileInfo.h"

#include <optional>
#include <string>

namespace data {

enum class WeaponKind { Direct, Indirect, Guided, Air, Detector };
/// What a detector is meant for, as the recon cards group them.
enum class DetectorClass { None, Live, Tech };
enum class WeaponViewKind { WeaponGeneric, Javelin };
enum class MuzzleFlashKind { MuzzleFlash, MuzzleFlashCannon };

template <typename T>
struct Bounds {
    T min{};
    T max{};
};

struct WeaponSound {
    std::string id;
    double volume = 1;
    bool firstShotOnly = true;
    bool loop = false;
};

struct MuzzleFlashInfo {
    MuzzleFlashKind kind = MuzzleFlashKind::MuzzleFlash;
    int size = 0;
    std::string layer = "sfx_dynamic";
};

/// The GRAPHICS record of a weapon.
struct WeaponGraphics {
    WeaponViewKind view = WeaponViewKind::WeaponGeneric;
    std::optional<WeaponSound> sound;
    std::optional<MuzzleFlashInfo> muzzleFlash;
};

/// A row of weapons.json. Distances are world units, times seconds.
struct WeaponInfo {
    std::string code;
    WeaponKind kind = WeaponKind::Direct;         ///< CLASS
    DetectorClass subclass = DetectorClass::None; ///< SUBCLASS
    const ProjectileInfo* projectile = nullptr;   ///< PROJCODE; null only for a detector
    double projectileSpeed = 0;                   ///< PROJSPEED
    double visibleShare = 1;                      ///< RANDVIS
    double range = 0;                             ///< RANGE
    double antiAirRange = 0;                      ///< AARANGE
    double prepareTime = 0;                       ///< PREPTIME: the reload
    Bounds<int> queue;                            ///< QUEUE: shots in a burst
    Bounds<double> aimTime;                       ///< AIMTIME
    std::optional<double> piercing;               ///< PIERCING as the row gives it; see armorPiercing
    std::optional<double> visibilityMult;         ///< VISMULT of a detector's mark
    std::optional<double> visibilityTime;         ///< VISTIME
    std::optional<double> vulnerability;          ///< VULNERABILITY
    bool airOnly = false;                         ///< UNITSATTACK is "air"
    double fireRate = 1;                          ///< FIRERATE, shots a second
    double damage = 0;                            ///< DMG
    bool delayCompensation = false;               ///< DELAYCOMPENSATION: leads a moving target
    bool aimIfLost = false;                       ///< AIMIFLOST
    double rotateSpeed = 0;                       ///< GRAPHICS.ROTSPEED, radians a second; 0 is a fixed mount
    double accuracy = 0;                          ///< ACCURACY: scatter for each unit of distance
    double delay = 0;                             ///< DELAY of an air shot
    WeaponGraphics graphics;

    /// The piercing by which the weapon chooses its targets.
    [[nodiscard]] double armorPiercing() const {
        constexpr double WITHOUT_PROJECTILE = 0.001;
        return piercing.value_or(projectile ? projectile->piercing : WITHOUT_PROJECTILE);
    }
};

} // namespace data
