"""The enemy's five kinds of foot soldier, and the crews of its vehicles."""
import math
from dataclasses import dataclass

from kit import Model
from kit.materials import GUNMETAL
from units.paint import BLACK, BONE, RED, SKIN, YELLOW, cloth
from units.people import arms, dress, poses
from units.people.arms import small
from units.people.figure import Held, Outfit, Pose, figure

DARK, GREY, RED_CLOTH = cloth("#26282d"), cloth("#484d56", "#33363d"), cloth("#c2331c")
SACKING = cloth("#39482c", "#75805a", "#20281c", size=0.08)

TROOPER_DRESS = Outfit(
    GREY,
    GREY,
    DARK,
    dress.together(dress.helmet(small(BLACK)), dress.mask(DARK), dress.goggles(dress.AMBER_GLASS)),
    (dress.vest,),
    small(RED),
)
CREW_DRESS = TROOPER_DRESS.but(
    headgear=dress.together(dress.helmet(small(BONE)), dress.mask(RED_CLOTH), dress.goggles()), shoulders=None
)


@dataclass(frozen=True)
class Soldier:
    outfit: Outfit
    weapon: Held
    stance: Pose = poses.AIMING
    size: float = 1.0

    def standing(self):
        return figure(self.outfit, poses.READY, self.weapon)

    def running(self, phase):
        return figure(self.outfit, poses.running(phase), self.weapon)

    def firing(self, phase):
        return figure(self.outfit, poses.recoiling(self.stance, phase), self.weapon)

    def dying(self, phase):
        return figure(self.outfit, poses.falling(phase), self.weapon)


class Mortarman(Soldier):
    """Runs with the tube on his back, and kneels beside it to fire."""

    def standing(self):
        return self.firing(0.25)

    def firing(self, phase):
        reach = math.sin(phase * math.pi)
        pose = poses.KNEELING.but(
            torso=(0, 8 + 12 * reach, 15),
            head=(0, 0, 0),
            hands=((0.3, 0.3, 0.6), (0.3 + 0.2 * reach, 0.1, 0.8 + 0.3 * reach)),
        )
        kneeling = figure(self.outfit.but(gear=(dress.pouches,)), pose)
        return Model().add(kneeling, (-0.12, -0.18, 0)).add(arms.mortar(), (0.05, 0.3, 0))


CONSCRIPT = Soldier(
    Outfit(
        cloth("#ece6d6"),
        cloth("#39465c"),
        cloth("#6b4a2c"),
        dress.cap(RED_CLOTH),
        (dress.bandolier,),
        gloves=SKIN,
        bulk=0.92,
    ),
    arms.rifle(0.62),
    size=0.94,
)
TROOPER = Soldier(TROOPER_DRESS, arms.rifle(0.85, GUNMETAL))
MARKSMAN = Soldier(
    Outfit(
        SACKING, SACKING, DARK, dress.together(dress.hood(SACKING), dress.mask(RED_CLOTH)), (dress.ghillie(SACKING),)
    ),
    arms.sniper_rifle(1.35),
    poses.KNEELING,
)
HEAVY_GUNNER = Soldier(
    Outfit(
        DARK,
        DARK,
        RED_CLOTH,
        dress.together(dress.helmet(small(RED)), dress.mask(small(BONE)), dress.goggles()),
        (dress.vest, dress.bandolier, dress.rucksack(cloth("#8b9096"), 1.15)),
        small(RED),
        bulk=1.28,
    ),
    arms.machine_gun(),
    poses.FROM_THE_HIP,
    size=1.1,
)
MORTARMAN = Mortarman(
    Outfit(
        cloth("#5a6f8c"),
        GREY,
        DARK,
        dress.together(dress.helmet(small(YELLOW)), dress.headset),
        (dress.pouches, dress.slung(arms.mortar_tube(), (0, -55, 90), (-0.27, -0.32, 0))),
    ),
    arms.rifle(0.55, GUNMETAL),
)
