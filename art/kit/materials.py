"""Surfaces, described the way a miniature is painted: base coat, pattern, grime, dust and a dry-brushed edge."""
from dataclasses import dataclass, replace


def rgb(colour):
    """The linear components of a colour written as "#rrggbb"."""
    encoded = [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in encoded)


@dataclass(frozen=True)
class Material:
    """Colours are "#rrggbb" and lengths are world units. Patterns stick to the model as it turns."""

    colour: str
    patches: tuple = ()  # further colours, laid over the first in blotches
    patch_size: float = 0.8
    patch_cover: float = 0.4  # roughly the share of the surface that each further colour takes
    patch_blur: float = 0.01  # 0.01 is sprayed camouflage, 0.2 a soft mottle
    stretch: tuple = (1, 1, 1)  # lengthens patches and grime along x, y and z, for streaks and wood grain
    grime: float = 0.25  # depth of the fine dark mottle
    grime_size: float = 0.25
    bump: float = 0.0  # relief that follows the grime
    dust: float = 0.0  # strength of the dust at ground level
    dust_height: float = 0.7
    dust_colour: str = "#9c8866"
    edge: float = 0.3  # how much lighter bevelled edges are
    roughness: float = 0.7
    metallic: float = 0.0
    glow: float = 0.0
    opacity: float = 1.0

    def but(self, **changes):
        return replace(self, **changes)


STEEL = Material("#45474a", roughness=0.45, metallic=0.4, edge=0.6)
GUNMETAL = Material("#202225", roughness=0.4, metallic=0.3, edge=0.7, grime=0.1)
RUBBER = Material("#1b1b1c", roughness=0.9, dust=0.3, edge=0.25)
RUST = Material("#6b3a20", patches=("#3d2618", "#8a5530"), patch_size=0.35, patch_blur=0.12, roughness=0.9)
GLASS = Material("#1d3644", roughness=0.12, grime=0, edge=0)
WOOD = Material("#86592f", stretch=(6, 1, 1), grime=0.45, grime_size=0.08)
CANVAS = Material("#8b7d58", roughness=0.95, bump=0.4, grime=0.35, edge=0.15)
CONCRETE = Material("#a39f95", roughness=0.95, bump=0.2, grime=0.3, dust=0.4)
SOOT = Material("#0c0c0c", roughness=1, grime=0, edge=0)
LAMP = Material("#fff0c0", glow=0.8, grime=0, edge=0)
