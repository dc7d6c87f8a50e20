"""One module for each ground vehicle, facing along x.

Each has `body()`. One with a gun has `turret()` too, and `DECK`, the height that the turret's shadow falls on. The game
turns a turret about the unit's origin, so every hull is laid out with its turret ring there.
"""
