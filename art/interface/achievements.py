"""The 88 achievement badges. A group has its own enamel and subject; a tier its own frame, metal and scene."""

from .figure import Figure, disc, path, poly, spokes_data
from .motifs import heraldry, launchers, people, recon, small_arms, tokens, vehicles
from .paints import BRONZE, GOLD, GREEN, IRON, OLIVE, PLATINUM, RED, SAND, SILVER, STEEL, Paint, glowing
from .picture import Picture, layers
from .unit_icons import EQUIPMENT

CELL = 32
TIERS = 5
SCENE_SCALE = 0.66


def _enamel(light: str, dark: str) -> Paint:
    return glowing(light, light, dark)


def _frame(tier: int, enamel: Paint) -> Figure:
    """An iron disc, a bronze shield, a silver hexagon, a gold sunburst, and a jewelled platinum plaque."""
    if tier == 1:
        return disc(0, 0, 28, IRON) + disc(0, 0, 24, enamel)
    if tier == 2:
        outline = "M-27 -27h20l7 -3l7 3h20v32q0 17 -27 25q-27 -8 -27 -25z"
        return path(outline, BRONZE) + path(outline, enamel).at(scale=0.85)
    if tier == 3:
        return path(spokes_data([31] * 6), SILVER) + path(spokes_data([26] * 6), enamel)
    if tier == 4:
        return path(spokes_data([30.5, 25.5] * 14), GOLD) + disc(0, 0, 22.5, enamel)
    plaque = "M-22 -28h15l7 -3l7 3h15l6 6v15l3 7l-3 7v15l-6 6h-15l-7 3l-7 -3h-15l-6 -6v-15l-3 -7l3 -7v-15z"
    gems = poly("0,-5.5 4.5,0 0,5.5 -4.5,0", RED).at(0, -35).at(turn=45).around(4)
    return path(plaque, PLATINUM) + path(plaque, enamel).at(scale=0.86) + gems


def _over(back: Figure, front: Figure, scale: float = 0.7) -> Figure:
    return layers(back, front.at(scale=scale))


def _group(motif: Figure, scale: float, *places: tuple[float, float]) -> Figure:
    return layers(*(motif.at(x, y, scale) for x, y in places))


def _pair(back: Figure, front: Figure) -> Figure:
    return layers(back.at(-8, -7, 0.84), front.at(14, 14, 0.64))


def _equipment(*codes: int) -> tuple[Figure, ...]:
    return tuple(EQUIPMENT[code].at(0, 2, 1.08) for code in codes)


_KILLS = (
    tokens.TARGET,
    _over(tokens.CROSSHAIR.at(scale=1.1), tokens.BLAST, 0.55),
    people.DOG_TAGS,
    heraldry.crossed(small_arms.RIFLE),
    layers(heraldry.crossed(small_arms.RIFLE), tokens.TARGET.at(scale=0.7), tokens.CROWN.at(0, -22, 0.5)),
)
_FORCED_WAVES = (
    tokens.fast_forward(2),
    tokens.BUGLE,
    _pair(tokens.BANNER, tokens.fast_forward(2)),
    _pair(tokens.STOPWATCH, tokens.BOLT.at(scale=1.3)),
    layers(heraldry.wings(STEEL, 44), tokens.BOLT.at(scale=1.1)),
)
_DEPLOYMENTS = (tokens.SANDBAGS.at(0, -3), tokens.TENT.at(0, -3), tokens.WATCHTOWER, tokens.BUNKER, tokens.FORTRESS)
_STRIKES_CALLED = (
    recon.RADIO,
    layers(recon.RADIO.at(-8, 6, 0.9), recon.signal(3).at(6, -6, turn=45)),
    _pair(tokens.MAP, tokens.CROSSHAIR),
    _pair(vehicles.JET.at(turn=45), recon.RADIO),
    _group(vehicles.JET, 0.62, (-19, 13), (19, 13), (0, -13)),
)
_STARS = (
    tokens.star(),
    _group(tokens.star(), 0.72, (-13, -8), (13, 7)),
    _group(tokens.star(), 0.62, (-18, 11), (18, 11), (0, -14)),
    _over(heraldry.wreath(GOLD, 25), tokens.star(), 0.68),
    tokens.TROPHY,
)
_STRIKE_KILLS = (
    launchers.BOMB.at(turn=45),
    vehicles.HOWITZER,
    launchers.ROCKET_VOLLEY.at(turn=40),
    vehicles.ROCKET_TRUCK,
    layers(tokens.BLAST.at(11, 13, 0.75), launchers.MISSILE.at(-6, -6, 0.92, 45)),
)
_SALES = (
    tokens.PRICE_TAG,
    _pair(people.HELMET, tokens.PRICE_TAG),
    _over(tokens.CYCLE, tokens.COIN, 0.6),
    _pair(tokens.CRATE, tokens.PRICE_TAG),
    tokens.PARACHUTE,
)
_MONEY = (
    tokens.COIN,
    tokens.COINS,
    tokens.PURSE,
    tokens.INGOTS.at(0, -5),
    layers(tokens.INGOTS.at(0, 7), tokens.CROWN.at(0, -17, 0.66)),
)
_HEALING = (
    tokens.PLASTER,
    tokens.SYRINGE,
    tokens.MEDICAL_KIT,
    tokens.HEART + tokens.PULSE,
    layers(heraldry.wings(STEEL, 44), tokens.HEART.at(scale=0.9), tokens.plus(GREEN).at(0, -1, 0.42)),
)
_MASS_KILLS = (
    tokens.GRENADE,
    tokens.BLAST,
    tokens.FLAME,
    _group(tokens.BLAST, 0.66, (-15, 11), (16, 9), (0, -13)),
    tokens.MUSHROOM_CLOUD.at(scale=1.08),
)
_INFANTRY_KILLS = (
    people.HELMET.repainted({OLIVE: STEEL, SAND: RED}),
    people.MERCENARY,
    _pair(people.MERCENARY, tokens.CROSSHAIR),
    _group(people.MERCENARY, 0.7, (-18, -6), (18, -6), (0, 8)),
    layers(heraldry.crossed(small_arms.SNIPER_RIFLE), people.MERCENARY.at(0, 2, 0.92)),
)
_VEHICLE_KILLS = tuple(
    vehicle.at(0, -2, 1.12)
    for vehicle in (vehicles.QUAD_BIKE, vehicles.GUN_JEEP, vehicles.LORRY, vehicles.ARMOURED_CAR, vehicles.CARRIER)
)
_TANK_KILLS = (
    vehicles.LIGHT_TANK.at(0, -2, 1.15),
    vehicles.TANK.at(0, -2, 1.1),
    vehicles.SIEGE_GUN.at(scale=1.1),
    vehicles.HEAVY_TANK.at(scale=1.1),
    layers(tokens.FLAME.at(0, -13, 0.85), vehicles.HEAVY_TANK.at(0, 10, 1, -8)),
)
_PLAY_TIME = (tokens.STOPWATCH, tokens.HOURGLASS, tokens.CLOCK, _pair(tokens.SUN, tokens.CLOCK), tokens.CALENDAR)
_CAMPAIGNS = (
    heraldry.EMBLEM.repainted({GOLD: BRONZE}),
    layers(heraldry.crossed(small_arms.RIFLE), heraldry.EMBLEM.repainted({GOLD: SILVER}).at(scale=0.9)),
    layers(heraldry.wreath(GOLD, 27), heraldry.EMBLEM.at(0, 5, 0.86), tokens.CROWN.at(0, -25, 0.55)),
)

# In the order of the group numbers, which is that of the sheet's columns.
_GROUPS = (
    (_enamel("#8c2a22", "#3d100d"), _KILLS),
    (_enamel("#7a3a8c", "#2f1440"), _FORCED_WAVES),
    (_enamel("#3c6b3a", "#152c18"), _DEPLOYMENTS),
    (_enamel("#2f7fb5", "#10314f"), _STRIKES_CALLED),
    (_enamel("#33409c", "#121744"), _STARS),
    (_enamel("#7a5a22", "#30220b"), _equipment(100, 120, 140, 130, 150)),
    (_enamel("#8a4418", "#3a1a08"), _equipment(200, 210, 220, 240, 230)),
    (_enamel("#17707a", "#082b33"), _equipment(300, 310, 320, 340, 330)),
    (_enamel("#44607e", "#172433"), _STRIKE_KILLS),
    (_enamel("#5a4a8c", "#211a3d"), _SALES),
    (_enamel("#1c6b48", "#082a1c"), _MONEY),
    (_enamel("#2a8c84", "#0d3836"), _HEALING),
    (_enamel("#45383a", "#150f11"), _MASS_KILLS),
    (_enamel("#5f6628", "#24280c"), _INFANTRY_KILLS),
    (_enamel("#2c5590", "#0e1f3d"), _VEHICLE_KILLS),
    (_enamel("#4d555e", "#181c21"), _TANK_KILLS),
    (_enamel("#23305e", "#0a0f26"), _PLAY_TIME),
    (_enamel("#962448", "#3d0b1c"), _CAMPAIGNS),
)

COLUMNS = len(_GROUPS)


def cells() -> list[Picture]:
    """Row by row, one row for each tier. A group with fewer tiers leaves its last cells empty."""

    def badge(tier: int, enamel: Paint, scenes: tuple[Figure, ...]) -> Figure:
        return layers(_frame(tier, enamel), scenes[tier - 1].at(scale=SCENE_SCALE)) if tier <= len(scenes) else Figure()

    return [
        Picture(badge(tier, *group).sized(CELL - 1.5), CELL, CELL) for tier in range(1, TIERS + 1) for group in _GROUPS
    ]
