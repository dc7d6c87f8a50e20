"""Raider Buggy: an orange tube-frame buggy whose passenger shoulders a rocket."""
from kit import Model
from kit.materials import GUNMETAL, STEEL
from units import fittings as fit
from units.paint import BLACK, BRIGHT_STEEL, RED, armour
from units.people import arms, poses
from units.people.enemies import CREW_DRESS, TROOPER_DRESS
from units.people.figure import figure
from units.running_gear import axles

PAINT = armour("#ec7a16").but(dust=0.2, roughness=0.4)


def body():
    m = Model()
    axles(m, (-0.85,), 1.32, 0.4, 0.38, PAINT)
    axles(m, (0.92,), 1.32, 0.31, 0.26, PAINT)
    m.box((-0.1, 0, 0.36), (1.9, 0.9, 0.14), BLACK)
    m.prism([(0.3, 0.32), (1.35, 0.36, 0.45), (1.38, 0.5, 0.42), (0.35, 0.84, 0.85)], 1.05, PAINT, bevel=0.04)
    with fit.slope(m, (0.35, 0.84), (1.38, 0.5)):
        fit.chevron(m, (0, 0, 0), 0.5, BLACK)
    m.box((-0.92, 0, 0.62), (0.5, 0.6, 0.36), GUNMETAL)
    m.box((-1.2, 0, 1.12), (0.34, 1.35, 0.05), PAINT, (0, 12, 0), bevel=0.015)
    for _ in m.mirrored():
        m.prism([(-0.55, 0.32), (0.4, 0.32), (0.4, 0.74), (0, 0.6), (-0.55, 0.74)], 0.14, PAINT, y=0.52)
        m.pipe([(0.45, 0.47, 0.75), (0.15, 0.42, 1.3), (-0.55, 0.42, 1.32), (-1.25, 0.36, 0.55)], 0.033, BLACK)
        m.pipe([(-0.55, 0.5, 0.6), (-0.55, 0.42, 1.32), (-0.55, 0, 1.32)], 0.033, BLACK)
        m.pipe([(0.15, 0.42, 1.3), (0.15, 0, 1.3)], 0.033, BLACK)
        m.pipe([(-1.1, 0.36, 0.72), (-1.2, 0.36, 1.1)], 0.025, BLACK)
        m.pipe([(-0.9, 0.18, 0.8), (-1.15, 0.2, 0.78), (-1.42, 0.22, 0.9)], 0.045, BRIGHT_STEEL)
        m.tube((0.92, 0.55, 0.33), (0.8, 0.3, 0.66), 0.045, RED)
        m.disc((-0.85, 0.14, 0.8), 0.1, 0.08, STEEL)
    fit.lamps(m, (0.22, 0.2, 1.39), (-1.2, 0.3, 0.5), 0.07)
    fit.aerial(m, (-1.1, 0.5, 1.1), 0.7, RED)
    driving = poses.SEATED.but(hands=((0.45, 0.14, 0.85), (0.45, -0.14, 0.85)))
    m.add(figure(CREW_DRESS, driving), (-0.2, 0.23, 0.25), scale=0.68)
    shooting = poses.AIMING.but(feet=((0.2, 0.15, 0.1), (-0.2, -0.1, 0.1)), grip=(0.25, -0.2, 1.3))
    return m.add(figure(TROOPER_DRESS, shooting, arms.rocket_grenade()), (-0.2, -0.15, 0.38), scale=0.75)
