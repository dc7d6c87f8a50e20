"""Gun Jeep and Assault Jeep: a white pickup with a heavy machine gun, and the same with troopers aboard."""
from kit import Model
from kit.materials import GUNMETAL, STEEL
from units import fittings as fit
from units.paint import BLACK, BONE, CHARCOAL, RED
from units.people import arms, poses
from units.people.enemies import CREW_DRESS, TROOPER
from units.people.figure import figure
from units.running_gear import axles, mudguard

DECK = 0.66
GUNNER_SIZE = 0.72


def body():
    m = Model()
    axles(m, (-0.85, 1.22), 1.4, 0.34, 0.28, CHARCOAL)
    m.prism([(0.2, 0.34), (1.75, 0.34), (1.78, 0.76, 0.94), (1.1, 0.88), (0.2, 0.88)], 1.44, BONE, bevel=0.06)
    fit.cabin(m, 0.2, 1.15, 1.42, 0.88, 1.28, BONE, rake=(0.05, 0.35))
    m.box((0.52, 0, 1.28), (0.5, 0.4, 0.015), RED, bevel=0)
    with fit.slope(m, (1.1, 0.88), (1.78, 0.76)):
        m.box((0.02, 0, 0), (0.58, 0.4, 0.02), RED, bevel=0)
    m.box((-0.6, 0, 0.49), (1.6, 1.36, 0.3), CHARCOAL)
    fit.grille(m, (-0.6, 0, 0.62), 1.1, 1.4, CHARCOAL, 90)
    m.box((-1.4, 0, 0.68), (0.08, 1.4, 0.44), BONE)
    for _ in m.mirrored():
        m.box((-0.6, 0.67, 0.66), (1.64, 0.11, 0.5), BONE)
        m.box((0.15, 0.725, 0.79), (3.0, 0.012, 0.09), RED, bevel=0)
        for x in (-0.85, 1.22):
            mudguard(m, x, 0.76, 0.33, 0.16, BLACK)
    fit.grille(m, (1.77, 0, 0.6), 0.7, 0.2, CHARCOAL, (90, 0, 90))
    fit.jerrycan(m, (-1.2, 0.48, 0.64))
    fit.crate(m, (-1.12, -0.38, 0.64), (0.4, 0.36, 0.22))
    fit.bull_bar(m, 1.83, 1.4, 0.4, 0.76)
    fit.lamps(m, (1.77, 0.52, 0.63), (-1.45, 0.58, 0.75))
    fit.mirrors(m, (1.0, 0.7, 0.9))
    return m


def loaded_body():
    m = body()
    trooper = figure(TROOPER.outfit, poses.SEATED, TROOPER.weapon)
    for x, y, turn in ((-0.75, 0.58, 70), (-0.75, -0.58, -70), (-1.28, 0, 180)):
        m.add(trooper, (x, y, 0.62), turn, 0.8)
    return m


def turret():
    m = Model()
    m.tube((0, 0, DECK), (0, 0, 1.5), 0.06, STEEL)
    m.add(arms.heavy_machine_gun(), (0.12, 0, 1.5), scale=(1.05, 1.3, 1.3))
    for _ in m.mirrored():
        m.box((0.28, 0.24, 1.56), (0.04, 0.32, 0.4), GUNMETAL, (0, -10, 14), bevel=0.012)
    stance = poses.AIMING.but(
        torso=(0, 8, 0),
        head=(0, -8, 0),
        feet=((0.15, 0.2, 0.1), (-0.1, -0.2, 0.1)),
        hands=((0.3, 0.12, 1.26), (0.3, -0.12, 1.26)),
    )
    return m.add(figure(CREW_DRESS.but(shoulders=RED), stance), (-0.5, 0, DECK), scale=GUNNER_SIZE)
