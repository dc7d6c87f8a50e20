"""Our own soldiers, by the item code of each step of the three upgrade lines. Higher steps wear and carry more."""
from kit import Model
from kit.materials import GUNMETAL
from units.paint import DRAB, OLIVE, SAND, SKIN, YELLOW, cloth
from units.people import arms, dress, equipment, poses
from units.people.arms import small
from units.people.dress import together
from units.people.figure import Outfit, figure

FIELD = cloth("#66743e", "#3f4a2a", "#9a9064", size=0.09)
DESERT = cloth("#b5a072", "#86744c", "#d2c39a", size=0.09)
KHAKI, GREEN, AMBER = cloth("#9a8658"), cloth("#465230"), cloth("#e09a22")
STRAW = cloth("#7c7a44", "#b3a468", "#4a5230", size=0.08)
TAN, BROWN = SKIN.but(colour="#a8704a"), SKIN.but(colour="#70452c")

HELMET, SAND_HELMET = dress.helmet(FIELD), dress.helmet(small(SAND))
RECRUIT = Outfit(FIELD, FIELD, KHAKI, HELMET, (dress.pouches,))
VETERAN = RECRUIT.but(
    headgear=together(HELMET, dress.goggles(), dress.mask(KHAKI)),
    gear=(dress.vest, dress.rucksack(KHAKI)),
    skin=TAN,
    bulk=1.05,
)
ELITE = Outfit(
    DESERT,
    DESERT,
    GREEN,
    together(SAND_HELMET, dress.goggles(dress.AMBER_GLASS), dress.mask(GREEN)),
    (dress.vest, dress.rucksack(GREEN)),
    small(OLIVE),
    bulk=1.12,
)
SCOUT = Outfit(DESERT, DESERT, GREEN, together(dress.bush_hat(DESERT), dress.mask(AMBER)), (dress.pouches,))
OPERATOR = RECRUIT.but(
    headgear=together(dress.cap(GREEN), dress.headset, dress.goggles()), gear=(dress.vest, dress.radio)
)

SHOULDERING = poses.AIMING.but(torso=(0, 4, -22), head=(0, 0, 22), grip=(0.16, -0.22, 1.24), grip_turn=(0, -4, 0))
KNEELING_TO_LAUNCH = poses.KNEELING.but(
    torso=(0, 4, -22), head=(0, -8, 22), grip=(0.08, -0.24, 0.9), grip_turn=(0, -16, 0)
)
SERVING = poses.KNEELING.but(torso=(0, 14, 0), head=(0, -12, 0), hands=((0.36, 0.08, 0.84), (0.36, -0.08, 0.84)))
WATCHING = poses.READY.but(torso=(0, 0, 0), head=(0, 0, 0), grip=(0.26, -0.11, 1.6), grip_turn=(0, 0, 0))
THROWING = poses.AIMING.but(
    torso=(0, -6, -20),
    head=(0, -12, 20),
    grip=(0.05, -0.42, 1.85),
    grip_turn=(18, -14, 0),
    hands=((0.5, 0.25, 1.3), (0.05, -0.42, 1.83)),
)
PILOTING = poses.READY.but(torso=(0, 0, 0), head=(0, -10, 12), grip=(0.33, -0.15, 1.16), grip_turn=(0, -25, 0))


def _spare_rockets(m, _outfit):
    for x, y in ((-0.27, 0.1), (-0.36, 0.02)):
        m.lathe(
            (x, y, 0.4),
            [(0.03, 0), (0.03, 0.22), (0.055, 0.3), (0.055, 0.4), (0.005, 0.55)],
            small(YELLOW),
            (-0.2, 0, 1),
        )


def _serving(outfit, instrument, height, at=(0.78, 0, 0)):
    return figure(outfit, SERVING).add(equipment.on_tripod(instrument, height), at)


def _launching(outfit, pose, launcher):
    """Left-handed, so that the tube does not hide his face from a camera on his right."""
    return Model().add(figure(outfit, pose, launcher), scale=(1, -1, 1))


def _with_loader(gunner):
    loader = figure(RECRUIT.but(skin=BROWN), WATCHING, equipment.binoculars())
    return Model().add(gunner).add(loader, (-0.15, 0.75, -0.05), 8, 0.95)


GUARDS = {
    100: lambda: figure(RECRUIT, poses.READY, arms.rifle(0.72, GUNMETAL)),
    110: lambda: figure(VETERAN, poses.AIMING, arms.rifle(0.78, small(SAND), sight=True)),
    120: lambda: figure(
        VETERAN.but(
            gear=(dress.vest, dress.bandolier), skin=BROWN, bulk=1.12, headgear=together(HELMET, dress.goggles())
        ),
        poses.FROM_THE_HIP,
        arms.machine_gun(),
    ),
    130: lambda: _serving(ELITE.but(gear=(dress.vest, dress.bandolier)), arms.heavy_machine_gun(), 0.78),
    140: lambda: figure(
        SCOUT.but(jacket=FIELD, trousers=FIELD, headgear=together(dress.bush_hat(FIELD), dress.mask(KHAKI))),
        poses.AIMING,
        arms.sniper_rifle(1.05, small(DRAB)),
    ),
    150: lambda: figure(
        Outfit(STRAW, STRAW, GREEN, together(dress.hood(STRAW), dress.mask(GREEN)), (dress.ghillie(STRAW),)),
        poses.KNEELING,
        arms.sniper_rifle(1.25, small(SAND), heavy=True),
    ),
    200: lambda: _launching(RECRUIT.but(skin=TAN), SHOULDERING, arms.rocket_launcher()),
    210: lambda: _launching(
        VETERAN.but(gear=(dress.vest, dress.rucksack(KHAKI), _spare_rockets)),
        SHOULDERING,
        arms.rocket_launcher(SAND, sight=True),
    ),
    220: lambda: _serving(VETERAN, equipment.missile_launcher(OLIVE, 1), 0.85, (0.55, 0.2, 0)),
    230: lambda: _with_loader(_serving(ELITE, equipment.missile_launcher(SAND, 2), 0.85, (0.55, 0.2, 0))),
    240: lambda: _launching(VETERAN.but(skin=BROWN), SHOULDERING.but(grip_turn=(0, -14, 0)), arms.guided_launcher()),
    250: lambda: _launching(ELITE, KNEELING_TO_LAUNCH, arms.guided_launcher(SAND, 0.25)),
    300: lambda: figure(SCOUT, WATCHING, equipment.binoculars()),
    310: lambda: _serving(
        SCOUT.but(gear=(dress.vest, dress.radio), skin=BROWN), equipment.spotting_scope(), 1.1, (0.5, 0, 0)
    ),
    320: lambda: figure(OPERATOR.but(gear=(dress.pouches,)), THROWING, equipment.glider_drone()),
    330: lambda: figure(
        OPERATOR.but(jacket=DESERT, webbing=GREEN, skin=BROWN, shoulders=small(OLIVE)), PILOTING, equipment.console()
    ).add(equipment.rotor_drone(), (0.85, 0.5, 1.72), (14, 12, -30)),
    340: lambda: _serving(VETERAN, equipment.designator(OLIVE, 0.3), 1.05, (0.5, 0, 0)),
    350: lambda: _serving(
        ELITE.but(gear=(dress.vest, dress.radio)), equipment.designator(SAND, 0.38, dish=True), 1.0, (0.56, 0, 0)
    ),
}
