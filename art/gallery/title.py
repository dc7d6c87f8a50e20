"""The title picture: our men hold the road against the enemy's column. The middle stays calm, for the buttons."""
from dataclasses import replace

import numpy as np

from effects import blast, shots
from effects.explosions import EXPLOSIONS
from gallery import logo, painting, valley
from kit import Model, Shot
from kit.materials import CANVAS
from pipeline import images
from terrain.models import military
from units import roster
from units.aircraft import su25
from units.people import arms, enemies, guards, poses
from units.people.figure import figure
from units.vehicles import t54

SIZE = (2276, 1536)
GUNNER_AT, GUNNER_TURN = np.array((-1.85, -8.0, 0.2)), 58
BLAST_AT = (9.2, 12, 0)
JETS = ((-21.5, 42, 17.2), (-38, 82, 20.5))


def picture(size=SIZE):
    column, spearhead, defenders = _column(), _spearhead(), _defenders()
    scene = valley.landscape(size, [*column, *spearhead, *defenders])
    scene = _smoke(scene, valley.seen_at((15, 44, 0), size) / size, seed=3)
    scene = valley.lay_in_haze(scene, valley.photograph([*valley.roadside(), *column], size), 0.24)
    scene = valley.lay_in_haze(_contrails(scene), valley.photograph(_jets(), size), 0.06)
    scene = _dust(_explosion(scene), 0.62, 0.04, 0.5)
    scene = valley.lay_in_haze(scene, valley.photograph(spearhead, size), 0.05)
    scene = _gunfire(_dust(scene, 0.755, 0.035, 0.3))
    scene = painting.lay(scene, valley.photograph(defenders, size))
    return images.from_floats(logo.stamp(_graded(scene)))


def _column():
    codes = ("TerroristM60", "TerroristTruck", "TerroristWZ551", "TerroristSAU", "TerroristBTREE11", "TerroristTruck")
    return [
        Shot(roster.enemy(code), -104, (valley.road_x(y) - 2.4, y, 0))
        for code, y in zip(codes, (15, 25, 35, 46, 60, 76))
    ]


def _spearhead():
    tank = t54.body().add(t54.turret(), turn=-8)
    escort = ((enemies.TROOPER, 0.1, (0.5, 5.5)), (enemies.HEAVY_GUNNER, 0.55, (-1.1, 9)))
    return [
        Shot(tank, -140, (4.7, 0.6, 0), 1.1),
        *(Shot(soldier.running(phase), -120, (x, y, 0), 0.9) for soldier, phase, (x, y) in escort),
    ]


def _defenders():
    post = Model()
    post.ball((0, 0, 0), (2.2, 1.9, 0.22), valley.SAND, sides=24, rough=0.02)
    for row in range(5):
        for bearing in np.arange(-110, 120, 17) + row % 2 * 8:
            with post.at(turn=bearing, scale=(1.2, 1, 1)):
                post.ball(
                    (1.25, 0, 0.22 + row * 0.14),
                    (0.135, 0.235, 0.085),
                    CANVAS.but(grime_size=0.07),
                    (bearing % 7 - 3, 0, bearing % 11 - 5),
                    squareness=3.2,
                    rough=0.03,
                    seed=row,
                    sides=16,
                )
    gunner = figure(guards.VETERAN, poses.AIMING, arms.machine_gun())
    rocketeer = figure(guards.ELITE, guards.SHOULDERING.but(grip_turn=(0, -17, 0)), arms.rocket_launcher(sight=True))
    hedgehog = valley.prop(military.hedgehog)
    return [
        Shot(post, 10, GUNNER_AT * (1, 1, 0) + (-0.55, 0.3, 0)),
        Shot(gunner, GUNNER_TURN, GUNNER_AT),
        Shot(rocketeer, 62, GUNNER_AT + (-0.95, 0.85, 0.1)),
        Shot(hedgehog, 20, (2.9, -7.4, 0), 0.7),
        Shot(hedgehog, 75, (-2.0, 1.5, 0), 0.8),
    ]


def _jets():
    jet = Model().add(su25.body(), turn=(48, 8, 0))
    return [Shot(jet, -14, at, 0.85) for at in JETS]


def _contrails(scene):
    size = scene.shape[1::-1]
    x, y = painting.places(size)
    ragged = 0.55 + 0.15 * painting.clouds(size, (40, 40), 2, 3)
    for jet in JETS:
        jet_x, jet_y = valley.seen_at(jet, size) / size
        behind = (jet_x - x).clip(0)
        trail = np.exp(-(((y - jet_y + behind * 0.12) / (0.003 + behind * 0.045)) ** 2)) * (behind * 40).clip(0, 1)
        scene = painting.mix(scene, painting.colour("#f4c4a0"), trail * ragged)
    return scene


def _explosion(scene):
    size = scene.shape[1::-1]
    bomb = EXPLOSIONS["explosion-big"]
    fireball = replace(
        bomb,
        plumes=bomb.plumes[1:],
        sprays=(blast.Spray(110, 190, 0.3, life=0.9), blast.Spray(50, 200, 0.6, "#1a1412", life=1.3)),
        scale=5,
        extent=70,
        grounded=False,
    )
    burst = blast.frame(fireball, seed=5, time=0.36)
    zoom = size[0] / SIZE[0] * 1.7
    at = valley.seen_at(np.add(BLAST_AT, (0, 0, 2.7)), size)
    scene = painting.lighten(scene, painting.colour("#ff7a20"), 0.7 * painting.spot(size, at / size, (0.17, 0.24)))
    return painting.lay(
        scene, painting.placed(images.scaled(burst.image, zoom), np.multiply(burst.pivot, zoom), size, at)
    )


def _smoke(scene, foot, seed):
    """A column that widens and leans with the wind."""
    size = scene.shape[1::-1]
    x, y = painting.places(size)
    height = (foot[1] - y).clip(1e-3)
    across = (x - foot[0] - height**1.5 * 0.7) / (0.008 + height * 0.2)
    density = 1 - across**2 + 0.5 * painting.clouds(size, (22, 15), seed, 5)
    return painting.mix(
        scene, painting.colour("#2a2028"), density.clip(0, 1) * (y < foot[1]) * 0.75 * np.exp(-height * 1.6)
    )


def _dust(scene, level, depth, strength):
    size = scene.shape[1::-1]
    veil = painting.spot(size, (0.72, level), (0.35, depth)) * (0.8 + 0.35 * painting.clouds(size, (12, 16), 8, 4))
    return painting.mix(scene, painting.colour("#dc9860"), veil * strength)


def _gunfire(scene):
    size = scene.shape[1::-1]
    ahead = np.array((np.cos(np.radians(GUNNER_TURN)), np.sin(np.radians(GUNNER_TURN)), 0))
    muzzle = GUNNER_AT + ahead * 1.28 + (0.1, -0.06, 1.39)
    at = valley.seen_at(muzzle, size)
    flash = shots.muzzle_flash(1, [(0, 1, 0.15), (50, 0.42, 0.2), (-50, 0.42, 0.2)], size[0] // 16)
    scene = painting.lighten(scene, painting.colour("#ffa040"), 0.6 * painting.spot(size, at / size, (0.05, 0.07)))
    return painting.lay(scene, painting.placed(flash.image, flash.pivot, size, at))


def _graded(scene):
    """Bloom, more contrast, and a dark foot for the small print."""
    size = scene.shape[1::-1]
    bloom = painting.blurred((scene - 0.72).clip(0), size[0] / 130)
    scene = (1 - (1 - scene) * (1 - bloom * 1.2)).clip(0, 1)
    scene = scene * 0.65 + scene * scene * (3 - 2 * scene) * 0.35
    foot = np.interp(painting.places(size)[1], (0.72, 1), (0, 0.7))
    return painting.vignette(painting.mix(scene, painting.colour("#140e14"), foot), 0.35)


def backdrop(size=(1600, 1000)):
    """The same road after dark: quiet and dim, so that panels and text stand out against it."""
    actors = [*_column(), _spearhead()[0]]
    scene = valley.lay_in_haze(
        valley.landscape(size, actors), valley.photograph([*valley.roadside(), *actors], size), 0.2
    )
    brightness = painting.blurred(scene, size[0] / 700) @ (0.4, 0.45, 0.15)
    night = painting.ramp(brightness, {0: "#080c12", 0.35: "#16212c", 0.7: "#2c4052", 0.9: "#4a5c68", 1: "#807a68"})
    return images.from_floats(painting.vignette(night, 0.45))
