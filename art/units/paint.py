"""The colours of both armies. The enemy wears charcoal, ash and oxide red; ours wear olive and sand."""
from kit import Material

_ARMOUR = Material("#000000", dust=0.38, dust_height=0.75, grime=0.3, grime_size=0.2, edge=0.55, roughness=0.55)


def armour(colour, *patches, size=0.9, cover=0.36):
    """Vehicle paint, plain or sprayed with camouflage, that dust has climbed from below."""
    return _ARMOUR.but(colour=colour, patches=patches, patch_size=size, patch_cover=cover)


def cloth(colour, *patches, size=0.11):
    return Material(
        colour,
        patches=patches,
        patch_size=size,
        patch_cover=0.34,
        patch_blur=0.02,
        roughness=0.95,
        grime=0.25,
        grime_size=0.07,
        bump=0.35,
        edge=0.2,
    )


CHARCOAL = armour("#3d4148")
BLACK = armour("#202226")
ASH = armour("#8b9096")
RED = armour("#b5301c")
BONE = armour("#e2dcc8")
YELLOW = armour("#f0b414")
OLIVE = armour("#596834")
DRAB = armour("#46502f")
SAND = armour("#b9a272")
TRACK = Material("#33302d", patches=("#4a3626",), patch_size=0.3, patch_blur=0.15, dust=0.3, edge=0.9, roughness=0.6)
BRIGHT_STEEL = Material("#b4b7ba", roughness=0.35, metallic=0.5)
BRASS = Material("#c99a3a", roughness=0.35, metallic=0.5, grime=0)
TAIL_LAMP = Material("#e02810", glow=0.5, grime=0, edge=0)
PANE = Material("#35627a", roughness=0.15, grime=0.15, grime_size=0.6, edge=0)
LENS = Material("#38b4d8", roughness=0.1, glow=0.35, grime=0, edge=0)
SKIN = Material("#c98f68", roughness=0.6, grime=0, edge=0)
EXHAUST = Material("#ffa040", glow=1.5, grime=0, edge=0)
