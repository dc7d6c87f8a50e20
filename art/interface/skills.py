"""The skill tree's pictures: the strip of skill icons, the logos of the six nets and the cost badges."""

from .figure import Figure, box, disc, line, oval, oval_data, path, poly, ring, rod, spokes_data
from .motifs import launchers, people, recon, small_arms, tokens, vehicles
from .motifs.heraldry import EMBLEM
from .paints import AMBER, BLUE, CYAN, GOLD, GREEN, GUNMETAL, INK, IRON, OXBLOOD, RED, SLATE, STEEL
from .picture import Picture, layers

CELL = 40
MOTIF = 31


def _with_corner(main: Figure, corner: Figure) -> Figure:
    """The corner is the lower right one: the cost badge covers the upper right."""
    return layers(main.at(-5, -5, 0.86), corner.at(15, 16, 0.56))


def _in_cycle(motif: Figure) -> Figure:
    return layers(tokens.CYCLE, motif.at(scale=0.58))


def _against_each_target(effect: Figure) -> tuple[Figure, Figure]:
    """A recon skill's two cells: against machines, then against men."""
    tank = layers(effect.at(-5, -6, 0.84), vehicles.TANK.at(7, 18, 0.68))
    return tank, _with_corner(effect, people.MERCENARY.at(0, -3, 1.1))


_RANGE = layers(
    ring(31, 27, CYAN) + ring(15, 12, GUNMETAL),
    rod("M0 0L11 -11", 6, AMBER) + poly("20,-20 16,-1 1,-16", AMBER) + disc(0, 0, 6, STEEL),
)
_PIERCING = layers(
    poly("-19,-30 -3,-30 -3,-18 6,-11 -8,-12 -19,-7", STEEL) + poly("-19,30 -3,30 -3,18 6,11 -8,12 -19,7", STEEL),
    line("M-31 -3h20M-27 3h16", 2.4, AMBER) + launchers.SHELL.repainted({STEEL: GOLD}).at(11, 0, 0.76),
)
_BLAST_RADIUS = layers(
    rod(oval_data(0, 15, 30, 13), 3, CYAN) + oval(0, 15, 17, 6.5, OXBLOOD), tokens.BLAST.at(0, -6, 0.8)
)
_WEAK_SPOT = tokens.shield(OXBLOOD) + path("M6 -28l-13 21l9 4l-8 32l20 -37l-9 -4l9 -14z", AMBER)

# In the order of the strip. The game's icon map names each by its place; cell 0 stands in for any unnamed skill.
_MOTIFS = (
    tokens.chevrons(3),
    _with_corner(tokens.HEART, tokens.arrow(GREEN)),
    _with_corner(people.SOLDIER, tokens.STOPWATCH),
    _RANGE,
    _PIERCING,
    people.VEST,
    _in_cycle(small_arms.MAGAZINE),
    layers(tokens.shield(), tokens.HEART.at(0, -1, 0.5)),
    layers(tokens.BLAST.at(7, -7, 0.82), small_arms.CARTRIDGE.at(-8, 8, 0.9, 45)),
    _BLAST_RADIUS,
    small_arms.SALVO,
    tokens.MEDICAL_KIT,
    tokens.BOLT,
    _with_corner(tokens.COIN, tokens.arrow(GREEN)),
    _in_cycle(tokens.BLAST),
    tokens.WRENCH,
    _with_corner(tokens.CROSSHAIR, tokens.STOPWATCH),
    layers(tokens.CROSSHAIR, tokens.BOLT.repainted({AMBER: RED}).at(scale=0.8)),
    tokens.FLAME,
    _with_corner(tokens.CRATE, tokens.COIN),
    *_against_each_target(_in_cycle(recon.RADAR)),
    *_against_each_target(tokens.HOURGLASS),
    *_against_each_target(recon.EYE),
    *_against_each_target(_WEAK_SPOT),
    vehicles.ROCKET_TRUCK,
    launchers.MISSILE.at(turn=42),
)

_NET_MOTIFS = (
    small_arms.RIFLE.at(turn=-35),
    launchers.ROCKET_LAUNCHER.at(turn=-35),
    recon.BINOCULARS,
    vehicles.JET.at(turn=45),
    vehicles.HOWITZER,
    EMBLEM,
)


def skill_cells() -> list[Picture]:
    tile = box(-18.7, -18.9, 37.4, 37.4, IRON, 5) + box(-17.3, -17.5, 34.6, 34.6, SLATE, 3.8)
    return [Picture(layers(tile, motif.sized(MOTIF)), CELL, CELL) for motif in _MOTIFS]


def symbols() -> dict[str, Picture]:
    roundel = disc(0, 0, 18.5, GOLD) + disc(0, 0, 16.8, BLUE)
    logos = {
        f"weaponlogo{net}": Picture(layers(roundel, motif.sized(27)), CELL, CELL)
        for net, motif in enumerate(_NET_MOTIFS, start=1)
    }
    return logos | {f"star{cost}": Picture(_cost_badge(cost), 16, 16) for cost in (1, 2, 3)}


def _cost_badge(cost: int) -> Figure:
    numerals = {
        1: "M-1.3 -1.4l1.7 -1.4v5.8",
        2: "M-1.8 -1.6q0.4 -1.3 1.8 -1.3q3 0.4 1 3l-2.8 2.7h3.8",
        3: "M-1.7 -2.8h3.3l-1.9 2.2q2.3 0 2.2 1.8q-0.4 2.4 -3.7 1.2",
    }
    plump_star = path(spokes_data([7.2, 4.9] * 5), GOLD).at(0, 0.1)
    return plump_star + line(numerals[cost], 1.4, INK).at(0, 0.2)
