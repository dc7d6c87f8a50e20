"""Which model each unit code and each animation name stands for."""
from kit import Model
from units.people import enemies
from units.vehicles import aml90, armored_truck, atv, atv2, btr40, ee11, h3, jeep, m60, sa9, sau, t54, truck, wz551

# Unit code: the soldier and the names of his run, fire and die clips.
SOLDIERS = {
    "TerroristRebel": (enemies.CONSCRIPT, "rebel-run", "rebel-fire", "rebel-die"),
    "TerroristMaleAK": (enemies.TROOPER, "terrorist-ak-run", "terrorist-ak-fire", "terrorist-die"),
    "TerroristMaleSVD": (enemies.MARKSMAN, "terrorist-svd-run", "terrorist-svd-fire", "terrorist-svd-die"),
    "TerroristMaleRPK": (enemies.HEAVY_GUNNER, "terrorist-rpk-run", "terrorist-rpk-fire", "terrorist-rpk-die"),
    "TerroristMortarL16": (enemies.MORTARMAN, "terrorist-mortar-run", "terrorist-mortar-fire", "terrorist-mortar-die"),
}

BODIES = {
    "atv-body": atv.body,
    "atv2-body": atv2.body,
    "h3-body": h3.body,
    "truck-body": truck.body,
    "convoy-truck-body": truck.friendly_body,
    "armored-truck-body": armored_truck.body,
    "jeep-b-body": jeep.body,
    "jeep-bs-body": jeep.loaded_body,
    "aml90-body": aml90.body,
    "btr40-body": btr40.body,
    "ee11-body": ee11.body,
    "wz551-body": wz551.body,
    "sa9-body": sa9.body,
    "m60-body": m60.body,
    "t54-body": t54.body,
}

# Clip: the model and the height of the surface that its shadow falls on.
TURRETS = {
    "jeep-b-gun": (jeep.turret, jeep.DECK),
    "aml90-turret": (aml90.turret, aml90.DECK),
    "btr40-turret": (btr40.turret, btr40.DECK),
    "ee11-turret": (ee11.turret, ee11.DECK),
    "wz551-turret": (wz551.turret, wz551.DECK),
    "sa9-turret": (sa9.turret, sa9.DECK),
    "m60-turret": (m60.turret, m60.DECK),
    "t54-turret": (t54.turret, t54.DECK),
    "sau-turret": (sau.body, 0),
}

# Unit code: the clips that the game lays over each other.
VEHICLES = {
    "TerroristATV": ("atv-body",),
    "TerroristATV2": ("atv2-body",),
    "TerroristH3": ("h3-body",),
    "TerroristTruck": ("truck-body",),
    "TerroristArmoredTruck": ("armored-truck-body",),
    "TerroristJeepB": ("jeep-b-body", "jeep-b-gun"),
    "TerroristJeepBS": ("jeep-bs-body", "jeep-b-gun"),
    "TerroristAML90": ("aml90-body", "aml90-turret"),
    "TerroristBTR40": ("btr40-body", "btr40-turret"),
    "TerroristBTREE11": ("ee11-body", "ee11-turret"),
    "TerroristWZ551": ("wz551-body", "wz551-turret"),
    "TerroristSA9": ("sa9-body", "sa9-turret"),
    "TerroristM60": ("m60-body", "m60-turret"),
    "TerroristT54": ("t54-body", "t54-turret"),
    "TerroristSAU": ("sau-turret",),
}

ENEMIES = [*SOLDIERS, *VEHICLES]


def enemy(code):
    """The whole unit as one model."""
    if code in SOLDIERS:
        return SOLDIERS[code][0].standing()
    m = Model()
    for clip in VEHICLES[code]:
        m.add(BODIES[clip]() if clip in BODIES else TURRETS[clip][0]())
    return m
