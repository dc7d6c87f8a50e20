"""Trees, bushes and grass."""
import numpy as np

from terrain.catalogue import EVERYWHERE, HIGHLAND, VALLEY, Layer, scenery
from terrain.paints import leaf, mottled
from terrain.parts import blades, facets, foliage, polar

BARK = mottled("#5d4730", "#463423", size=0.3)
PALM_BARK = mottled("#8a6b45", "#62492e", size=0.3, stretch=(3, 3, 0.5))
OAK_GREEN = ("#24401c", "#3d6424", "#587f2c", "#7b9c3a")
LIME_GREEN = ("#35521d", "#5b8027", "#80a034", "#a7bb4b")
AUTUMN = ("#5a4418", "#a06f1f", "#c9952c", "#ddb748")
OLIVE_GREEN = ("#3a4424", "#59662f", "#788542", "#9aa25c")
DRY = ("#574a2a", "#7d6f3d", "#9c8c50", "#b5a468")


def crown(m, rng, radius, height, colours, flatness=0.85, clumps=11):
    """A trunk whose limbs end in clumps of leaves, on a dome of that radius centred at that height."""
    fork = (0, 0, height * 0.5)
    m.tube((0, 0, 0), fork, 0.14 * radius, BARK, end_radius=0.09 * radius, sides=8)
    for index in range(clumps):
        out = np.sqrt(index / (clumps - 1))
        end = polar(
            out * radius * rng.uniform(0.6, 0.78),
            index * 137.5 + rng.uniform(-20, 20),
            height + radius * flatness * (0.75 * (1 - out**2) + rng.uniform(-0.15, 0.1)),
        )
        m.tube(fork, end, 0.06 * radius, BARK, end_radius=0.03, sides=5)
        foliage(m, end, np.array((1, 1, flatness)) * radius * rng.uniform(0.34, 0.48), colours, rng)


@scenery(HIGHLAND, variants=5, spread=1.3)
def oak(m, r):
    radius = r.pick(3.0, 2.5, 2.1, 2.7, 2.2)
    crown(m, r.rng, radius, radius * 1.3, r.pick(OAK_GREEN, OAK_GREEN, OAK_GREEN, LIME_GREEN, LIME_GREEN), clumps=14)


@scenery(HIGHLAND, variants=2, spread=1.1)
def maple(m, r):
    crown(m, r.rng, r.pick(2.3, 1.9), 3.2, AUTUMN, flatness=1.1)


@scenery(EVERYWHERE, variants=2, spread=0.9)
def fruit_tree(m, r):
    crown(m, r.rng, 1.5, 1.7, r.local(OLIVE_GREEN, LIME_GREEN), clumps=7)
    for _ in range(16):
        out = r.rng.uniform(0.4, 1.4)
        m.ball(
            polar(out, r.rng.uniform(0, 360), 3.25 - out**2 * 0.5), 0.1, leaf(r.local("#e0912c", "#cf4630")), sides=6
        )


@scenery(VALLEY, variants=3, spread=1.2)
def acacia(m, r):
    crown(m, r.rng, r.pick(2.9, 2.3, 1.9), r.pick(3.6, 3.0, 2.5), OLIVE_GREEN, flatness=0.36, clumps=12)


@scenery(HIGHLAND, variants=6, spread=0.95)
def pine(m, r):
    height = r.pick(9.5, 8.4, 7.4, 6.4, 8.8, 4.6)
    radius = 0.75 + height * 0.165
    colours = r.pick(("#1f4028", "#2f5a31", "#4a7539"), ("#1d3f30", "#2b573d", "#437149"))
    m.tube((0, 0, 0), (0, 0, height * 0.9), 0.22, BARK, end_radius=0.03, sides=6)
    m.tube((0, 0, height * 0.2), (0, 0, height), radius * 0.5, leaf(colours[0]), end_radius=0.02, sides=8)
    sprays = [[], [], []]
    for share in np.linspace(0.2, 0.97, round(height * 0.95)):
        reach = radius * (1.03 - share) / 0.83
        for angle in np.linspace(0, 360, 6 + round(reach * 3), endpoint=False) + r.rng.uniform(0, 60):
            length = reach * r.rng.uniform(0.8, 1.15)
            for out in r.rng.uniform(0.25, 1, 6 + round(length * 10)):
                root = polar(
                    length * out * 0.85, angle + r.rng.normal(0, 5), height * share + length * (0.3 - 0.55 * out)
                )
                aim = angle + r.rng.normal(0, 32)
                side = polar(0.11, aim + 90, r.rng.normal(0, 0.04))
                sprays[int(np.clip(out * 3 + r.rng.normal(0, 0.4), 0, 2))].append(
                    [root - side, root + polar(0.5, aim, -0.16), root + side]
                )
    for triangles, colour in zip(sprays, colours):
        facets(m, triangles, leaf(colour))


@scenery(VALLEY, variants=5, spread=0.9)
def palm(m, r):
    height = r.pick(6.6, 5.4, 4.4, 6.0, 2.8)
    lean = polar(height * 0.17, r.pick(10, 160, 60, 200, 300))
    spine = [lean * t**2 + (0, 0, height * t) for t in np.linspace(0, 1, 10)]
    for low, high in zip(spine, spine[1:]):
        m.tube(low, high, 0.18, PALM_BARK, end_radius=0.25, sides=8)
    for index in range(22):
        lift = 1.15 - index / 17
        colour = "#8d7f3c" if index > 19 else ("#7f9440", "#617f36", "#4b6a30")[index // 7]
        with m.at(spine[-1], index * 137.5 + r.rng.uniform(-10, 10)):
            _frond(m, r.rng.uniform(2.1, 2.7) * (0.7 + 0.3 * min(index / 7, 1)), lift, leaf(colour))


def _frond(m, length, lift, material):
    leaflets = []
    for t in np.linspace(0.1, 1, 15):
        root = np.array((t, 0, lift * t - 0.75 * t**2)) * length
        step = np.array((1, 0, lift - 1.5 * t)) * length * 0.07
        width = 0.5 * np.sin(0.4 + t * 2.4)
        leaflets += [[root, root + step * 1.6 + (0, side * width, -0.12), root + step] for side in (-1, 1)]
    facets(m, leaflets, material)


def shrub(m, r, size):
    colours = r.local(r.pick(OLIVE_GREEN, DRY), r.pick(OAK_GREEN, OAK_GREEN, LIME_GREEN))
    for index in range(4):
        radius = size * (1 - 0.14 * index)
        foliage(m, polar(size * 0.8 * bool(index), r.rng.uniform(0, 360), radius * 0.6), radius, colours, r.rng, 0.12)


@scenery(EVERYWHERE, variants=5, spread=0.55)
def bush(m, r):
    shrub(m, r, r.pick(0.85, 0.6, 0.7, 0.8, 0.5) * r.local(0.85, 1.1))


@scenery(EVERYWHERE, Layer.FLAT, variants=5, spread=0.3)
def tuft(m, r):
    for _ in range(r.pick(1, 2, 3, 4, 2)):
        blades(
            m,
            polar(r.rng.uniform(0, 0.9), r.rng.uniform(0, 360)),
            16,
            0.5,
            r.local(("#b7a862", "#8f9150"), ("#8aa64c", "#a9b966")),
            r.rng,
            0.13,
        )


@scenery(HIGHLAND, Layer.FLAT, variants=3, spread=0.3)
def flowers(m, r):
    for x, y in r.rng.normal(0, 0.55, (18, 2)):
        m.ball((x, y, 0.12), (0.075, 0.075, 0.04), leaf(r.pick("#f3f0de", "#f0d04a", "#b79ae0")), sides=6)


@scenery(EVERYWHERE, Layer.FLAT, variants=3, spread=0.3)
def wheat(m, r):
    blades(m, (0, 0, 0), 60, 0.7, ("#d9bc62", "#ecd588"), r.rng, 0.26)


@scenery(EVERYWHERE, Layer.FLAT, variants=3, spread=0.3)
def greens(m, r):
    foliage(m, (0, 0, 0.2), (0.4, 0.4, 0.3), LIME_GREEN[1:], r.rng, 0.12)


@scenery(HIGHLAND, Layer.FLAT, variants=3, spread=0.3)
def flax(m, r):
    foliage(m, (0, 0, 0.2), (0.46, 0.46, 0.36), ("#55693f", "#7d76ab", "#9d93c9"), r.rng, 0.08)


@scenery(HIGHLAND, Layer.FLAT, variants=2, spread=0.3)
def lilies(m, r):
    for x, y in r.rng.normal(0, 0.45, (6, 2)):
        m.disc((x, y, 0), r.rng.uniform(0.14, 0.26), r.rng.uniform(0.01, 0.03), leaf("#6f9a48"), bevel=0)
    m.ball((0, 0, 0.08), 0.1, leaf("#f4e6e6"), sides=6)


@scenery(EVERYWHERE, Layer.FLAT, variants=3, spread=0.35)
def reeds(m, r):
    blades(m, (0, 0, 0), r.pick(45, 30, 22), r.pick(1.3, 1.1, 0.9), ("#6f9139", "#a5b055"), r.rng, 0.33)
