"""The ten explosions, each with a character of its own."""
from effects.blast import Blast, Plume, Spray

OIL, SMOKE, PALE, EARTH, DUST = "#36322f", "#57524d", "#c4c0b8", "#5e4630", "#9c8768"
CLODS, SCRAP = "#33261a", "#1e1e20"
ALL_ROUND = (-80, 80)


def skirt(reach, radius, count=16):
    """Dust that rolls out along the ground."""
    return Plume(count, reach, radius, DUST, (0, 8), rise=2, density=1.8, burst=0.16, life=0.85)


EXPLOSIONS = {
    # Fuel burns in a rolling fireball, then the ammunition throws up a second one.
    "explosion-tank": Blast(
        1.4,
        58,
        22,
        (
            skirt(22, 6.5),
            Plume(16, 16, 8.5, OIL, rise=20, heat=1.25, cooling=0.36),
            Plume(7, 30, 6.5, OIL, (68, 90), rise=24, heat=1.3, cooling=0.32, delay=0.28),
        ),
        (Spray(22, 130), Spray(14, 115, 1.2, SCRAP, life=1.0)),
    ),
    # A heavy shell digs in and lifts a column of earth.
    "explosion-xm982": Blast(
        1.25,
        62,
        26,
        (
            skirt(30, 7.5, 20),
            Plume(36, 60, 5.2, EARTH, (58, 90), rise=-8, heat=1.3, cooling=0.1, burst=0.15),
            Plume(13, 19, 9, SMOKE, (0, 50), heat=1.3, cooling=0.24, burst=0.07),
        ),
        (Spray(44, 150, 0.85, CLODS, (35, 85), 1.1), Spray(12, 140)),
        shock_ring=44,
    ),
    # A mortar bomb: a low, wide fan of dirt.
    "explosion-m888": Blast(
        0.9,
        38,
        14,
        (
            skirt(16, 5, 12),
            Plume(20, 23, 4.2, EARTH, (28, 75), rise=-4, heat=1.1, cooling=0.07, burst=0.12),
            Plume(7, 8, 6.5, SMOKE, heat=1.3, cooling=0.17, burst=0.06),
        ),
        (Spray(26, 100, 0.65, CLODS, life=0.8),),
    ),
    # A shaped charge: white heat and a jet straight up.
    "explosion-javelin": Blast(
        0.9,
        44,
        20,
        (
            Plume(12, 12, 7.5, SMOKE, heat=1.5, cooling=0.2),
            Plume(20, 38, 4.2, SMOKE, (84, 90), heat=1.5, cooling=0.17, burst=0.06),
        ),
        (Spray(36, 125, life=0.55),),
        shock_ring=26,
    ),
    # A bomb: a wall of dust round a fireball that climbs into a mushroom.
    "explosion-big": Blast(
        1.7,
        96,
        46,
        (
            skirt(50, 12, 24),
            Plume(20, 30, 14, OIL, rise=14, heat=1.35, cooling=0.38, burst=0.13),
            Plume(13, 30, 13, OIL, (35, 90), rise=42, heat=1.3, cooling=0.55, delay=0.14, burst=0.2),
        ),
        (Spray(46, 220, 1.15, CLODS, life=1.3), Spray(34, 230, 0.8, life=0.7)),
        shock_ring=80,
        scale=1.4,
    ),
    # One of a salvo: quick and bright, and gone before the next.
    "explosion-hydra70": Blast(
        0.7,
        34,
        15,
        (skirt(13, 4.5, 10), Plume(12, 13, 6.5, "#7a6a58", heat=1.25, cooling=0.17, burst=0.06)),
        (Spray(10, 90, life=0.35), Spray(12, 85, 0.6, CLODS, life=0.6)),
    ),
    # Fuel splashes along the ground and burns long.
    "explosion-helicopter": Blast(
        1.5,
        64,
        28,
        (
            Plume(18, 29, 7.5, OIL, (-1, 18), rise=10, heat=1.1, cooling=0.5, burst=0.17),
            Plume(11, 16, 10, OIL, rise=30, heat=1.25, cooling=0.45, delay=0.1),
        ),
        (Spray(22, 150, 1.4, SCRAP, (10, 60), 1.1), Spray(24, 140, life=0.7)),
    ),
    # A light rocket: a sharp crack and pale smoke.
    "explosion-smaw": Blast(
        0.7,
        30,
        13,
        (Plume(12, 10, 5.8, PALE, heat=1.3, cooling=0.13, burst=0.06, density=3),),
        (Spray(18, 85, life=0.4),),
    ),
    "bullet-impact": Blast(
        0.4,
        14,
        3.5,
        (Plume(6, 7, 2.2, DUST, (40, 90), rise=3, burst=0.05, density=3),),
        (Spray(6, 42, 0.4, life=0.25),),
        scale=2.56,
    ),
    # Flak: a round black burst with a shower of splinters.
    "explosion-air": Blast(
        0.95,
        44,
        22,
        (Plume(18, 13, 6.5, OIL, ALL_ROUND, rise=3, heat=1.35, cooling=0.2, burst=0.06),),
        (Spray(40, 125, elevation=ALL_ROUND, life=0.6),),
        grounded=False,
    ),
}
