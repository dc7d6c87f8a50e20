"""Boar Carrier: a bonneted, open-topped carrier in red lead, its troopers in plain view."""
from kit import Model
from kit.materials import SOOT, STEEL, WOOD
from units import fittings as fit
from units.paint import BONE, CHARCOAL, armour
from units.people import arms, poses
from units.people.enemies import TROOPER
from units.people.figure import figure
from units.running_gear import axles, mudguard, wheel

PAINT = armour("#8f4526", "#5c2d1c", size=0.7)
DECK = 1.36


def body():
    m = Model()
    axles(m, (-1.05, 1.25), 1.56, 0.41, 0.32, CHARCOAL)
    fit.faceted_hull(
        m,
        [([(1.8, 0.3), (0.7, 0.62)], 0.42), ([(1.98, 0.42), (0.7, 0.78)], 0.82), ([(1.78, 0.3), (0.7, 0.58)], 1.06)],
        PAINT,
    )
    m.prism([(-1.75, 0.42, 0.8), (0.8, 0.42, 0.8), (0.8, 0.86), (-1.85, 0.86)], 1.7, PAINT)
    fit.cabin(m, -0.35, 0.85, 1.7, 0.86, DECK, PAINT, rake=(0, 0.35), side_panes=2, glazing=(0.55, 0.78))
    m.box((-1.08, 0, 0.87), (1.4, 1.5, 0.02), SOOT, bevel=0)
    m.box((-1.8, 0, 1.08), (0.08, 1.6, 0.5), PAINT, (0, 8, 0), taper=(1, 0.9))
    trooper = figure(TROOPER.outfit, poses.SEATED, TROOPER.weapon)
    for _ in m.mirrored():
        m.box((-1.08, 0.76, 1.1), (1.5, 0.08, 0.52), PAINT, (12, 0, 0))
        m.box((-1.08, 0.71, 1.36), (1.5, 0.11, 0.04), BONE, bevel=0.01)
        m.pipe([(-0.6, 0.86, 0.98), (-1.5, 0.86, 0.98)], 0.025, WOOD)
        fit.rivets(m, (-1.7, 0.78, 1.25), (-0.45, 0.78, 1.25), 8, STEEL)
        mudguard(m, 1.25, 0.74, 0.41, 0.42, CHARCOAL)
        for x in (-0.75, -1.38):
            m.add(trooper, (x, 0.42, 0.62), -90, 0.68)
        m.tube((1.98, 0.4, 0.5), (2.3, 0.46, 0.8), 0.07, BONE, 0.01)
    fit.chevron(m, (1.3, 0, 1.06), 0.62)
    fit.grille(m, (1.9, 0, 0.94), 0.22, 0.6, PAINT, (0, 50, 0))
    wheel(m, (-1.95, 0, 0.88), 0.36, 0.22, CHARCOAL, 90)
    m.box((1.98, 0, 0.5), (0.16, 1.5, 0.16), CHARCOAL)
    fit.lamps(m, (1.75, 0.68, 0.95), (-1.86, 0.68, 0.76))
    return m


def turret():
    m = Model()
    m.disc((0, 0, DECK), 0.34, 0.08, CHARCOAL)
    m.tube((0, 0, DECK), (0, 0, 1.62), 0.06, STEEL)
    m.add(arms.heavy_machine_gun(), (0.1, 0, 1.6), scale=(0.9, 1.2, 1.2))
    for _ in m.mirrored():
        m.box((0.3, 0.24, 1.65), (0.05, 0.36, 0.42), CHARCOAL, (0, -18, 18), bevel=0.015)
        m.box((0.08, 0.43, 1.6), (0.34, 0.05, 0.32), CHARCOAL, (10, 0, -8), bevel=0.015)
    return m
