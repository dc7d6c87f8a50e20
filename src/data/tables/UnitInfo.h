#pragma once

#include "data/tables/WeaponInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace data {

enum class Side { None, Defender, Attacker, Civil, Unknown };

enum class UnitKind {
    Plain,
    UsaVehicle,
    UsaInfantry,
    UsaInteligence,
    Helicopter,
    TerroristTank,
    TerroristInfantry,
    TerroristVehicle,
};

enum class UnitViewKind {
    None,
    UnitInfantryGeneric,
    UsaInfantry,
    UnitTechnicsGeneric,
    UnitVehicleWithGunGeneric,
    SAU,
    JeepBS,
    MH6,
    MH6S,
    AH1Z,
};

enum class SpecialSkillKind { RepairTech, Stun };

/// COLLISION: the reach ahead of and behind the centre, and the full width.
struct Footprint {
    double bow = 0;
    double stern = 0;
    double width = 0;
};

/// WPOS: where the weapons sit in the unit's frame (x forward, y left, z up).
struct WeaponMount {
    double x = 0;
    double y = 0;
    double z = 0;
    double rotationDegrees = 0;
};

struct UnitInfo;

/// SPAWN: what a carrier holds and how it unloads.
struct SpawnInfo {
    const UnitInfo* unit = nullptr; ///< UNIT
    int capacity = 0;               ///< CAPACITY
    int count = 0;                  ///< _count: passengers dropped at one stop
    double delay = 0;               ///< _delay: seconds between two drops
    double interval = 0;            ///< _interval: seconds of travel between two stops
    double relativeHp = 0;          ///< SPAWNRELATIVEHP: below this share of health everybody gets out
};

struct MotorInfo {
    std::string soundId;
    bool loop = false;
    double volume = 1;
    bool randomStart = false;
};

struct ParticleInfo {
    double rate = 0;
    double lifeSpan = 0;
    double startFactor = 1;
    double endFactor = 1;
};

struct SmokeInfo {
    std::string particleClass; ///< such as "ParticleSystemTrailBlack"
    ParticleInfo particles;
    double minThreshold = 0;
    double maxThreshold = 0;
};

/// GRAPHICSTYPE, GRAPHICS and MOTOR. The clips that the view kind needs are never empty.
struct UnitGraphics {
    UnitViewKind view = UnitViewKind::None;
    std::string run;
    std::string fire;
    std::string die;
    std::string body;
    std::string turret;
    std::string explosion; ///< such as "ExplosionTank"; may be empty
    std::optional<ParticleInfo> dust;
    std::optional<SmokeInfo> smoke;
    std::optional<MotorInfo> motor;
};

/// A row of units.json. The defaults are those of a unit that has no row.
struct UnitInfo {
    std::string code;
    UnitKind kind = UnitKind::Plain;             ///< TYPE
    Side defaultSide = Side::None;               ///< DEFAULTSIDE
    int hp = 150;                                ///< HP before the difficulty factor
    double armor = 0;                            ///< ARMOR in metres
    int net = 0;                                 ///< SKILLS: the net whose bought skills apply
    int bonus = 100;                             ///< BONUS: money for the kill
    bool boss = false;                           ///< BOSS
    double speed = 0;                            ///< SPEED, world units a second
    std::optional<Footprint> collision;          ///< COLLISION
    bool fireForward = false;                    ///< FIREFORWARD
    bool fireBack = false;                       ///< FIREBACK
    int guardPoints = 1;                         ///< GUARDPOINTS: lives it takes at the end of its road
    bool moveShot = false;                       ///< MOVESHOT
    bool ignoreInvisibility = false;             ///< IGNOREINVISIBILITY
    std::vector<const WeaponInfo*> weapons;      ///< WEAPON
    WeaponMount mount;                           ///< WPOS
    bool turret = false;                         ///< WGUN
    std::optional<SpawnInfo> spawn;              ///< SPAWN
    double visibility = 1;                       ///< VISIBILITY
    std::vector<SpecialSkillKind> specialSkills; ///< SPECIALSKILL
    UnitGraphics graphics;
};

} // namespace data
