"""The regions of the UI atlas. The game shows them at fixed scales, so each group has its own pixel density."""

from pipeline.atlas import PIXELS_PER_POINT

from .figure import Figure, arc_data, box, box_data, disc, line, mark, oval_data, path, poly, ring, rod, stack
from .motifs import launchers, tokens, vehicles
from .paints import AMBER, BLUE, BRONZE, ETCHING, GLASS, GOLD, GREEN, HAIRLINE, INK, IRON, OXBLOOD, RED, SILVER, \
    SLATE, STEEL, WELL, Paint, glowing, shaded
from .picture import Picture, layers
from .unit_icons import EQUIPMENT, unit_icon

MAP_WIDGET_DENSITY = 3
SHEEN = shaded("#ffffff22", "#ffffff06")
DIAL = shaded(AMBER.middle)
SMOKED_GLASS = shaded("#10171f99")


def glass_panel(outline: str, accent: str, width: float, height: float, content: Figure = Figure()) -> Picture:
    """Dark glass with a steel edge and an amber accent line, drawn from the top left corner."""
    panel = mark(outline, GLASS) + line(outline, 1, HAIRLINE) + line(accent, 1.6, AMBER)
    return Picture(layers(panel, content).at(-width / 2, -height / 2), width, height)


def _button(radius: float, face: Paint, rim: Paint = IRON) -> Figure:
    inner = radius - 2
    sheen = mark(f"{arc_data(inner - 0.8, -80, 80)}Q0 {-inner / 2} {-inner * 0.94} {-inner * 0.17}z", SHEEN)
    return disc(0, 0, radius, rim) + disc(0, 0, inner, face) + sheen


def _label_plate() -> Figure:
    plate = path("M-15 -20h30l5 5v31l-3.5 3.5v3.5l-2 2h-28l-2 -2v-3.5l-4.5 -3.5v-31z", IRON)
    return plate + _label_face(shaded("#4a1a16", "#6b231c")) + box(-14.5, 21.4, 30, 3.1, INK, 0.6).flat()


def _label_face(paint: Paint) -> Figure:
    return mark("M-14.3 -18.4h28.6l4.1 4.1v29.6l-4.1 4.1h-28.6l-4.1 -4.1v-29.6z", paint)


def _empty_marker() -> Figure:
    brackets = rod(arc_data(14.5, 14, 76), 2.2, AMBER).around(4)
    return layers(disc(0, 0, 14.5, SMOKED_GLASS).flat(), brackets + tokens.plus(STEEL).sized(17))


def _rank(insignia: Figure, metal: Paint, cloth: Paint = WELL) -> Picture:
    tab = "M-7.5 -8.5h15v12l-7.5 5l-7.5 -5z"
    return Picture(path(tab, metal) + path(tab, cloth).at(scale=0.84) + insignia.at(0, -0.8), 18, 20)


def _wave_marker() -> Figure:
    pointer = poly("-8,18 8,18 0,26.5", RED)
    return pointer + ring(21, 15, IRON) + line(oval_data(0, 0, 18), 3.6, INK)


def _map_widgets() -> dict[str, Picture]:
    sale = tokens.CYCLE + tokens.COIN.at(scale=0.6)
    empty_cell = disc(0, 0, 13, SMOKED_GLASS).flat() + line(oval_data(0, 0, 13), 0.9, HAIRLINE)
    label_sheen = mark("M-14.3 -18.4h28.6l4.1 4.1v6q-18 2 -36.8 10v-16z", SHEEN)
    price_tag = box_data(-12.5, -7, 25, 14, 3)
    return {
        "menu-item-background": Picture(_button(22.3, SLATE), 48, 48),
        "menu-item-empty": Picture(empty_cell + disc(0, 0, 1.6, HAIRLINE).flat(), 48, 48),
        "close": Picture(tokens.CROSS.sized(22), 20, 20),
        "L0": Picture(sale.sized(33), 36, 36),
        "lock": Picture(tokens.PADLOCK.sized(23), 26, 26),
        "label-empty": Picture(_empty_marker(), 36, 36),
        "label-background": Picture(_label_plate(), 44, 52),
        "label-background-inner": Picture(_label_face(BLUE) + label_sheen, 44, 52),
        "black-rect": Picture(mark(price_tag, WELL) + line(price_tag, 0.8, HAIRLINE), 26, 15),
    } | {f"L{code}": Picture(unit_icon(code).sized(32), 44, 36) for code in EQUIPMENT}


def _ranks() -> dict[str, Picture]:
    bar = box(-1.5, -4.5, 3, 9, SILVER, 0.5)
    return {
        "rank-corporal": _rank(tokens.chevrons(2, BRONZE).sized(13), BRONZE),
        "rank-lieutenant": _rank(bar, SILVER),
        "rank-captain": _rank(bar.at(2.4).mirrored(), SILVER),
        "rank-major": _rank(tokens.star().sized(12), GOLD),
        "rank-colonel": _rank(tokens.CROWN.sized(12), GOLD, OXBLOOD),
    }


def _panels() -> dict[str, Picture]:
    counters = tokens.COIN.sized(16).at(14, 13) + tokens.HEART.sized(16).at(14, 33) + line("M6 23H76", 0.7, ETCHING)
    sockets = stack(disc(x, 36, 30.5, WELL).flat() + line(oval_data(x, 36, 30.5), 0.7, ETCHING) for x in (36, 101))
    return {
        "panelinfo-money": glass_panel("M-2 -2H83.5V36L74 45.5H-2z", "M83 36L74 45", 84, 46, counters),
        "panelinfo-waves": glass_panel("M86 0.5H10L0.5 10V30H86z", "M10 1L1 10", 84, 28),
        "waves": Picture(tokens.BANNER.sized(16), 18, 18),
        "panel-helpers": glass_panel("M-2 0.5H124L139.5 16V74H-2z", "M124 1L139 16", 140, 72, sockets),
    }


def _buttons() -> dict[str, Picture]:
    strikes = {
        "rockets": vehicles.JET.at(turn=45),
        "missile": launchers.MISSILE.at(turn=40),
        "howitzer": vehicles.HOWITZER.at(1, -1),
        "mrl": vehicles.ROCKET_TRUCK,
    }
    alarm = glowing("#f0553a", "#b02a1c", "#64150f")
    return {
        "button-helper-outer": Picture(line(oval_data(0, 0, 28.5), 4.4, shaded("#39485a")), 62, 62),
        "button-helper-inner": Picture(_button(24.5, BLUE, GOLD), 52, 52),
        "button-helper-inner-red": Picture(_button(24.5, alarm), 52, 52),
        "dovrel": Picture(layers(disc(0, 0, 15, alarm).flat(), tokens.fast_forward(2, STEEL).sized(24).at(1)), 30, 30),
        "dovrel-background": Picture(_wave_marker(), 56, 56),
    } | {f"button-helper-{name}": Picture(motif.sized(36), 46, 46) for name, motif in strikes.items()}


def _tooltip_background() -> Picture:
    """30 pixels square: the game keeps the outer 10 and stretches the middle."""
    side = 30 / PIXELS_PER_POINT
    outline = box_data(0.4 - side / 2, 0.4 - side / 2, side - 0.8, side - 0.8, 3)
    return Picture(mark(outline, shaded("#121a23ee")) + line(outline, 0.8, HAIRLINE), side, side)


def _swatch(paint: Paint, width: int, height: int, margin: int = 0) -> tuple[Picture, float]:
    """A plain rectangle, measured in pixels. A clear margin keeps its edges smooth when the game turns it."""
    rectangle = box(-width / 2, -height / 2, width, height, paint, 0).flat()
    return Picture(rectangle, width + 2 * margin, height + 2 * margin), 1


def regions() -> dict[str, tuple[Picture, float]]:
    """Each free-standing region with its pixels per point."""
    controls = _ranks() | _buttons() | {"achievement-background": _tooltip_background()}
    return (
        {name: (picture, MAP_WIDGET_DENSITY) for name, picture in _map_widgets().items()}
        | {name: (picture, PIXELS_PER_POINT) for name, picture in controls.items()}
        | {"button-helper-timer": _swatch(DIAL, 18, 22, margin=6), "dovrel-progress": _swatch(DIAL, 6, 6, margin=2)}
    )


def edge_to_edge_regions() -> dict[str, tuple[Picture, float]]:
    """Regions that are stretched or set against the screen's edge."""
    panels = {name: (picture, PIXELS_PER_POINT) for name, picture in _panels().items()}
    return panels | {"label-healthbar": _swatch(GREEN, 12, 6)}
