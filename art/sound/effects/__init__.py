"""Sound effects, one module for each family."""

from . import engines, explosions, guns, interface, rockets
from .recipe import EFFECTS, Effect

__all__ = ["EFFECTS", "Effect", "engines", "explosions", "guns", "interface", "rockets"]
