"""Quad Scout: a red quad bike and its rider."""
from kit import Model
from kit.materials import GUNMETAL, RUBBER, STEEL
from units import fittings as fit
from units.paint import BONE, RED
from units.people.enemies import CREW_DRESS
from units.people.figure import Pose, figure
from units.running_gear import axles, mudguard

PAINT = RED.but(colour="#d8371c", dust=0.15, roughness=0.35)
RIDING = Pose(
    hips=(-0.28, 0, 1.1),
    torso=(0, 30, 0),
    head=(0, -25, 0),
    feet=((-0.1, 0.4, 0.55), (-0.1, -0.4, 0.55)),
    hands=((0.42, 0.36, 1.36), (0.42, -0.36, 1.36)),
)


def body():
    m = Model()
    axles(m, (-0.62, 0.62), 1.04, 0.31, 0.3, BONE)
    m.box((0, 0, 0.42), (1.2, 0.42, 0.34), GUNMETAL)
    m.prism([(0, 0.55), (0.98, 0.5, 0.8), (1, 0.66, 0.7), (0.45, 0.9, 0.7), (0.05, 0.84, 0.6)], 0.6, PAINT, bevel=0.05)
    m.ball((-0.3, 0, 0.72), (0.42, 0.2, 0.11), RUBBER, squareness=3.5)
    for _ in m.mirrored():
        for x in (-0.62, 0.62):
            mudguard(m, x, 0.38, 0.31, 0.42, PAINT)
        m.box((0, 0.38, 0.35), (0.5, 0.28, 0.04), STEEL)
        m.pipe([(0.42, 0, 0.85), (0.38, 0.12, 1.08), (0.33, 0.36, 1.1)], 0.025, GUNMETAL)
        m.pipe([(-0.55, 0.3, 0.72), (-0.6, 0.3, 0.8), (-1, 0.3, 0.8), (-1, 0, 0.8)], 0.02, GUNMETAL)
    m.tube((-0.6, -0.2, 0.52), (-1.05, -0.2, 0.58), 0.055, STEEL)
    with fit.slope(m, (0.45, 0.9), (1, 0.66)):
        fit.chevron(m, (0.03, 0, 0), 0.34)
    fit.bedroll(m, (-0.84, 0, 0.9), 0.75)
    fit.bull_bar(m, 1.0, 0.55, 0.38, 0.6)
    fit.lamps(m, (0.98, 0.3, 0.62), (-1, 0.3, 0.62), 0.06)
    return m.add(figure(CREW_DRESS, RIDING), scale=0.8)
