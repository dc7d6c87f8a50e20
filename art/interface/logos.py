"""The large badges: screen and dialog logos, the encyclopedia's tiles, the medal and the application icon."""

from .figure import Figure, arc_data, box, disc, line, oval_data, path, poly, ring, spokes_data, stack
from .motifs import heraldry, launchers, people, recon, small_arms, tokens, vehicles
from .paints import AMBER, BLUE, CHARCOAL, ETCHING, GOLD, GUNMETAL, HAIRLINE, IRON, OXBLOOD, SAND, SHADE, SILVER, \
    SLATE, STEEL, glowing, shaded
from .picture import Picture, layers

TILE = 176


def _screen_logo(motif: Figure) -> Picture:
    roundel = disc(0, 0, 24, GOLD) + disc(0, 0, 21.5, BLUE)
    return Picture(layers(heraldry.wings(SILVER, 72), roundel, motif.sized(34)), 150, 52)


def _victory() -> Figure:
    roundel = disc(0, 0, 27, GOLD) + disc(0, 0, 23.5, BLUE)
    return layers(
        heraldry.wings(GOLD).at(0, -4, 1.58),
        heraldry.wreath(SILVER).at(0, -2, 1.17),
        roundel.at(0, -2),
        tokens.star().sized(43).at(0, -3.6),
    )


def _defeat() -> Figure:
    """A shield split down the middle, over crossed rifles."""
    crack = "L4 17L-4 7L5 -4L-4 -14L2 -22z"
    left = path(f"M-1 -30q-12 6 -24 6v20q0 23 24 35{crack}", IRON)
    left += path(f"M-1 -24.5q-9 4 -19.5 4.7v16q0 18 19.5 29{crack}", OXBLOOD)
    right = path(f"M-1 -30q13 6 26 6v20q0 23 -26 35{crack}", IRON)
    right += path(f"M0 -25q10 4.5 20.5 5.2v16q0 18 -20.5 29{crack}", OXBLOOD)
    rifles = heraldry.crossed(small_arms.RIFLE.at(0, -2, 1.55), 21)
    return layers(rifles, left.at(-4, 0, 1.15, -6), right.at(5, 2, 1.15, 7))


def _settings() -> Figure:
    bolts = disc(0, -16.5, 1.7, GUNMETAL).around(5)
    return layers(tokens.gear(10, SILVER) + line(oval_data(0, 0, 20.5), 0.8, SHADE) + bolts, ring(12, 7, AMBER))


def _tile(glow: str, *figures: Figure) -> Picture:
    """A group of motifs on a lit range dial."""
    halo = disc(0, 0, 86, glowing(glow + "c0", glow + "60", glow + "00")).flat()
    dial = line(oval_data(0, 0, 74) + oval_data(0, 0, 52), 0.8, ETCHING) + line("M0 -74v4", 0.8, HAIRLINE).around(36)
    return Picture(layers(halo + dial + line(arc_data(79, 32, 58), 2, AMBER).around(4), *figures), TILE, TILE)


def _parapet() -> Figure:
    bag = box(-13, -7, 26, 14, SAND, 6) + line("M-8 1q8 2.5 16 0M-9.5 -3l1.5 2M9.5 -3l-1.5 2", 0.6, SHADE)
    return stack(bag.at(x, y) for y, row in ((56, (-37.5, -12.5, 12.5, 37.5)), (44, range(-50, 51, 25))) for x in row)


def medal() -> Picture:
    """Drawn in light metal, to be engraved."""
    ribbon = poly("-30,-72 30,-72 30,-38 7,-22 -7,-22 -30,-38", CHARCOAL)
    stripes = poly("-6,-72 6,-72 6,-22 -6,-22", STEEL) + poly("18,-72 24,-72 24,-34 18,-30", STEEL).mirrored()
    body = path(spokes_data([50, 43] * 16), STEEL) + disc(0, 0, 38, CHARCOAL) + ring(34.5, 33, STEEL).flat()
    star = tokens.star(STEEL, shaded("#0b101688")).at(0, 25)
    clasp = box(-34, -78, 68, 9, STEEL, 2) + ring(8, 4, STEEL).at(0, -21)
    return Picture(layers(ribbon + stripes, clasp, body.at(0, 28), star), 110, 160)


def application_icon() -> Picture:
    plate = box(-30, -30, 60, 60, IRON, 13) + box(-28.5, -28.5, 57, 57, SLATE, 11.5)
    return Picture(layers(plate, heraldry.EMBLEM.sized(54)), 64, 64)


def symbols() -> dict[str, Picture]:
    return {
        "screen_logo_levels": _screen_logo(tokens.MAP.at(scale=0.94)),
        "screen_logo_achievements": _screen_logo(tokens.TROPHY),
        "screen_logo_skills": _screen_logo(tokens.chevrons(3).at(0, -2)),
        "screen_logo_encyclopedia": _screen_logo(tokens.BOOK.at(scale=0.94)),
        "logo_towers": _tile(
            "#3f7fb5",
            launchers.ROCKET_LAUNCHER.at(-31, -2, 1.35, -108),
            recon.QUADCOPTER.at(51, -26, 0.56, 12),
            people.SOLDIER.at(0, -12, 1.6),
            small_arms.RIFLE.at(8, 25, 1.45, -14),
            _parapet(),
        ),
        "logo_enemies": _tile(
            "#b5382a",
            vehicles.ONCOMING_TANK.at(0, -8, 2),
            people.MERCENARY.at(31, 43, 0.66).mirrored(),
            people.MERCENARY.at(0, 44, 0.8),
        ),
        "logo_misc": _tile(
            "#b58a2e",
            tokens.MAP.at(0, 6, 1.75, -6),
            vehicles.JET.at(-33, -34, 0.95, 50),
            recon.RADIO.at(-42, 34, 0.85, -10),
            tokens.star().at(38, 38, 0.85),
        ),
    }


def centred_symbols() -> dict[str, Picture]:
    """The dialogs' logos, which grow and spin about their middle."""
    return {
        "winlogo": Picture(_victory(), 230, 88),
        "defeatlogo": Picture(_defeat(), 150, 84),
        "settingslogo": Picture(_settings(), 68, 68),
    }
