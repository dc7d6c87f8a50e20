"""The small symbols and the backgrounds of menus and dialogs."""

import math

from .figure import Figure, box, line, mark, oval, path, poly, stack
from .hud import glass_panel
from .motifs import tokens
from .paints import AMBER, CYAN, ETCHING, GOLD, GREEN, HAIRLINE, STEEL, Paint, glowing, shaded
from .picture import Caption, Picture, layers

LEVEL_TILE = 150
ARROW_FRAMES = 24
ARROW_BOUNCE = 18
# The tip of the tutorial arrow at rest, from the top left of its frames.
ARROW_TIP = (32, 96)


def _backdrop(width: float, height: float, paint: Paint) -> Figure:
    return box(-width / 2, -height / 2, width, height, paint, 0).flat()


def _flag(letters: str, cloth: Paint) -> Picture:
    """A swallow-tailed pennant with the language's name: languages are not countries, and ours are invented."""
    pennant = path("M-16 -10.3H18L13.5 -0.3L18 9.7H-16z", cloth)
    piping = line("M-14 -8.3H15M-14 7.7H15", 0.6, GOLD)
    return Picture(pennant + piping + box(-18, -11, 2.6, 21.6, GOLD, 1.3), 38, 24, Caption(letters, -1.2, 4.2, 13.5))


def _locked_tile() -> Picture:
    half = LEVEL_TILE / 2
    hatching = stack(
        line(f"M{x} {half}l{LEVEL_TILE} {-LEVEL_TILE}", 5, shaded("#ffffff08")) for x in range(-225, 76, 15)
    )
    brackets = line("M-22 -32h-10v10", 1.2, HAIRLINE).around(4)
    veil = _backdrop(LEVEL_TILE, LEVEL_TILE, glowing("#2a3744e0", "#10171fe8"))
    lock = tokens.PADLOCK.repainted({GOLD: shaded("#b9c6d2", "#7d8fa0", "#526373")}).sized(44)
    return Picture(layers(veil + hatching + brackets.at(0, -4), lock.at(0, -4)), LEVEL_TILE, LEVEL_TILE)


def _save_panel() -> Picture:
    outline = "M0.5 0.5H247.5V239.5H0.5z"
    return glass_panel(outline, "M1 16V1H16M232 239H247V224", 248, 240)


def _shine() -> Picture:
    """A glow that rises from the panel's top edge."""
    glow = oval(0, 28, 210, 56, glowing("#8fc4f070", "#6aa5dc30", "#6aa5dc0c", "#6aa5dc00"))
    return Picture((glow + oval(0, 28, 200, 1.8, glowing("#fff3cfff", "#ffb52e90", "#ffb52e00"))).flat(), 420, 56)


def _cloud_transfer(arrow: Figure) -> Picture:
    return Picture(layers(tokens.CLOUD.at(0, -4), arrow.at(0, 12, 0.6)).sized(24), 26, 26)


def _sign_in_button() -> Picture:
    plate = box(-98.5, -20.5, 197, 40.5, shaded("#5b84cf", "#3f63a8", "#2f4b85"), 5)
    face = layers(plate + line("M-52 -15v30", 1, ETCHING), tokens.CLOUD.sized(30).at(-75))
    return Picture(face, 200, 44, Caption("Facebook", 23, 7, 22))


def star() -> Picture:
    """Drawn in light metal, to be engraved."""
    return Picture(tokens.star(shaded("#ffffff", "#e4eaef"), tokens.FACET).sized(101).at(0, -0.5), 100, 100)


def grid_pattern() -> Picture:
    scan_line = box(-1, -1, 2, 1, shaded("#ffffff07"), 0)
    dot = box(0, 0, 1, 1, shaded("#00000014"), 0)
    return Picture((scan_line + dot).flat(), 2, 2)


def arrow_frames() -> list[Picture]:
    """One bounce of the tutorial's arrow, starting with the tip at rest."""
    body = poly("0,0 27,-33 12,-33 12,-58 0,-50 -12,-58 -12,-33 -27,-33", AMBER)
    tail = poly("0,-55 12,-63 12,-72 0,-64 -12,-72 -12,-63", AMBER)
    arrow = body + tail + mark("M0 0L27 -33H12V-58L0 -50z", shaded("#b8500030"))
    lifts = (ARROW_BOUNCE * math.sin(math.pi * frame / ARROW_FRAMES) for frame in range(ARROW_FRAMES))
    return [Picture(arrow.at(0, ARROW_TIP[1] - 50 - lift), 64, 100) for lift in lifts]


def symbols() -> dict[str, Picture]:
    top_band = _backdrop(LEVEL_TILE, 24, shaded("#0b1016e0", "#0b1016b0")) + line("M-75 11.6h150", 0.8, HAIRLINE)
    return {
        "Flag_EN": _flag("EN", shaded("#4f8fd6", "#2b62a8", "#1c4278")),
        "Flag_RU": _flag("РУ", shaded("#e0604a", "#b03426", "#7c2119")),
        "btnAchiev": Picture(tokens.TROPHY.sized(16.5), 18, 18),
        "btnBack": Picture(tokens.arrow(STEEL).at(turn=-90).sized(16.5), 18, 18),
        "btnUpg": Picture(tokens.chevrons(3).sized(16.5), 18, 18),
        "big_star.png": Picture(tokens.star().sized(30), 32, 32),
        "shine": _shine(),
        "levels_top_bg": Picture(top_band, LEVEL_TILE, 24),
        "lvl_locked": _locked_tile(),
        "lvl_locked_2x": _locked_tile(),
        "savebg": _save_panel(),
        "upload_arrow": _cloud_transfer(tokens.arrow(GREEN)),
        "download_arrow": _cloud_transfer(tokens.arrow(CYAN).at(turn=180)),
        "facebook_button": _sign_in_button(),
        "panel_manage_game": glass_panel("M126 -2H0.5V26L10 35.5H126z", "M1 26L10 35", 124, 36),
        "speed": Picture(tokens.fast_forward(2, STEEL).sized(28), 24, 20),
    }
