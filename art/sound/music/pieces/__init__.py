"""One module for each piece; `themes` holds the material that they share."""

from . import defeat, dust, highland, hold_the_road, iron, night_raid, popup, prepare, title
from . import victory_hymn, victory_march

MENUS = (title, prepare, victory_march, victory_hymn, defeat, popup)
BATTLES = (hold_the_road, dust, iron, highland, night_raid)
PIECES = [module.PIECE for module in (*MENUS, *BATTLES)]
