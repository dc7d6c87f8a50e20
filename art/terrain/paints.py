"""The materials that scenery shares."""
from kit import Material
from kit.materials import CANVAS, WOOD


def mottled(colour, *patches, size=1.2, **more):
    """A matt surface in softly blended tones."""
    return Material(colour, **{"patches": patches, "patch_size": size, "patch_blur": 0.14, "roughness": 0.95} | more)


MUD = mottled("#cfa877", "#bd9262", "#dcbb8c", bump=0.35, grime=0.22, dust=0.35, edge=0.45)
LIMEWASH = mottled("#e6dcc4", "#d3c09c", bump=0.2, grime=0.18, dust=0.6, dust_height=1.1)
MUD_ROOF = mottled("#b08c62", "#9d7a54", "#c2a176", size=1.6, bump=0.3)
FIELDSTONE = Material(
    "#a39c8c",
    patches=("#857f73", "#bdb5a2"),
    patch_size=0.3,
    patch_blur=0.04,
    stretch=(1.5, 1.5, 0.8),
    bump=0.5,
    grime=0.35,
    roughness=0.95,
)
TIMBER = WOOD.but(colour="#5c412a")
PLANK = WOOD.but(colour="#a07a4c")
GREY_PLANK = WOOD.but(colour="#8f8470")
OPENING = Material("#1d1a18", grime=0, edge=0, roughness=0.5)
TIN = mottled("#9aa2a3", "#8b7a68", size=1.8, patch_cover=0.25, roughness=0.55, grime=0.2)
WHITE = Material("#e4e1d6", grime=0.18)
RED = Material("#b2402e", grime=0.2)
TEAL = Material("#3c8583", grime=0.2)
AMBER = Material("#d9a032", grime=0.25)
GUARD_BLUE = Material("#35679f", grime=0.08)
OLIVE = mottled("#66703f", "#56603a", grime=0.2, dust=0.3)
SANDBAG = CANVAS.but(colour="#cdb98a", patches=("#b19c6e",), patch_size=0.6, patch_blur=0.15, grime=0.2)
STRAW = mottled("#d2b05a", "#b8933f", size=0.4, bump=0.8, grime_size=0.1)


def leaf(colour):
    return Material(colour, grime=0, edge=0, roughness=0.75)
