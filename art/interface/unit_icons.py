"""The icons of the 18 deployable units: the unit's equipment over one pip for each step of its upgrade line."""

from .figure import Figure, poly, stack
from .motifs import launchers, recon, small_arms
from .paints import AMBER, CYAN, RED
from .picture import layers

SLANT = -27

EQUIPMENT = {
    100: small_arms.RIFLE.at(0, -3, turn=SLANT),
    110: small_arms.SCOPED_RIFLE.at(0, -2, turn=SLANT),
    120: small_arms.MACHINE_GUN.at(0, -5, turn=SLANT),
    130: small_arms.HEAVY_MACHINE_GUN,
    140: small_arms.SNIPER_RIFLE.at(1, -1, 0.96, SLANT),
    150: small_arms.HEAVY_SNIPER_RIFLE.at(1, -2, 0.93, SLANT),
    200: launchers.ROCKET_LAUNCHER.at(0, -2, turn=SLANT),
    210: launchers.SCOPED_ROCKET_LAUNCHER.at(0, -1, 0.97, SLANT),
    220: launchers.GUIDED_LAUNCHER,
    230: launchers.TWIN_GUIDED_LAUNCHER.at(0, 1, 0.97),
    240: launchers.TOP_ATTACK_LAUNCHER.at(0, -4, turn=SLANT),
    250: launchers.FIRING_TOP_ATTACK_LAUNCHER.at(0, -3, 0.97, -18),
    300: recon.BINOCULARS.at(0, -2),
    310: recon.SPOTTING_SCOPE.at(0, -2),
    320: recon.QUADCOPTER.at(0, -4),
    330: recon.WINGED_DRONE.at(0, -4, 0.92, 28),
    340: recon.DESIGNATOR,
    350: recon.FIRE_CONTROL_POST,
}

PIP_PAINT_BY_LINE = {1: AMBER, 2: RED, 3: CYAN}
PIPS_BY_STEP = {0: 1, 10: 2, 20: 3, 30: 4, 40: 3, 50: 4}
PIP_SPACING = 8


def unit_icon(code: int) -> Figure:
    count = PIPS_BY_STEP[code % 100]
    pip = poly("0,-3.6 3.4,0 0,3.6 -3.4,0", PIP_PAINT_BY_LINE[code // 100])
    pips = stack(pip.at(PIP_SPACING * (index - (count - 1) / 2), 28) for index in range(count))
    return layers(EQUIPMENT[code], pips)
