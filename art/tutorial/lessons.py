"""What each of the seven lessons shows. Prices, rewards and lost lives come from the game's tables."""

import math

import numpy as np

from tutorial.props import Props
from tutorial.scene import GLASS, Counter, Enemy, Label, Pointer, Scene, column
from tutorial.timeline import Piece, rectangle, text

SIZE, WIDE = (440, 200), (560, 240)
GOLD, RED = "#ffd75e", "#ff6a55"
RIFLEMAN, ROCKETEER, SCOUT = 100, 200, 300
CONSCRIPT, TROOPER, TRUCK = "TerroristRebel", "TerroristMaleAK", "TerroristTruck"
RING_RADIUS = 50


def _deployed(scene: Scene, item: int, location: int) -> Label:
    return Label(scene.props, scene.labels, item, scene.location(location))


def _shoot_down(scene: Scene, shooter: Label, enemy: Enemy, time: float) -> None:
    scene.burst(shooter.at, enemy.chest(time), time)
    enemy.fall(time)


def _range_ring(scene: Scene, at, width: float) -> Piece:
    ring = scene.marks.add(Piece(at, scale=0.82, scaleX=1.0))
    ring.add(scene.props.region("circle-green", width=width))
    return ring


def _ring_menu(scene: Scene, at, opens: float, closes: float) -> dict[int, np.ndarray]:
    """The three first units around a location; gives their places."""
    places = {}
    for index, (item, degrees) in enumerate(((RIFLEMAN, -150), (ROCKETEER, -90), (SCOUT, -30))):
        places[item] = at + RING_RADIUS * np.array((math.cos(math.radians(degrees)), math.sin(math.radians(degrees))))
        cell = scene.overlay.add(Piece(places[item])).pop(opens + index * 0.08).show(opens, closes, 0.15)
        cell.add(scene.props.region("menu-item-background"))
        cell.add(scene.props.region(f"L{item}"))
        cell.add(scene.props.region("black-rect", (0, -31), 28))
        cell.add(text(str(scene.props.items[f"L{item}"]["COST"]), "location-price", (-14, -39, 28, 15)))
    return places


def welcome(props: Props) -> Scene:
    """A rifleman is deployed, and stops a patrol short of the outpost."""
    scene = Scene(props, "welcome", (14.5, -1), WIDE, 10)
    post = scene.location(5)
    scene.labels.add(props.region("label-empty", scene.location(2)))
    scene.labels.add(props.region("label-empty", post)).show(-1, 2.5)
    rifleman = _deployed(scene, RIFLEMAN, 5)
    rifleman.piece.pop(2.5)
    _range_ring(scene, post, 290).show(2.5, 4, 0.3)

    choice = _ring_menu(scene, post, 1.2, 2.5)[RIFLEMAN]
    pointer = Pointer(scene, post + (90, 60))
    pointer.click(post, 1.2)
    pointer.click(choice, 2.4)
    pointer.leave(2.8)
    for index, enemy in enumerate(column(scene, CONSCRIPT, 5, (-6, -10), 3.4, speed=4.8)):
        _shoot_down(scene, rifleman, enemy, 4.6 + index * 0.95)
    return scene


def earn(props: Props) -> Scene:
    """Rewards add up to the price of a second rifleman."""
    scene = Scene(props, "earn", (-37, 13.3), SIZE, 8.5)
    rifleman = _deployed(scene, RIFLEMAN, 3)
    patrol = column(scene, TROOPER, 4, (-39.5, 19.9), 3.2)
    price, reward = props.items[f"L{RIFLEMAN}"]["COST"], patrol[0].row["BONUS"]
    purse = Counter(scene, "coin", max(price - reward * len(patrol), 0))
    for index, enemy in enumerate(patrol):
        time = 1.4 + index * 1.25
        _shoot_down(scene, rifleman, enemy, time)
        scene.float_up(f"+{reward}", enemy.chest(time) - (0, 16), time, GOLD)
        coin = scene.overlay.add(props.token("coin", size=16)).show(time, time + 0.7)
        coin.key(time + 0.1, at=enemy.chest(time)).key(time + 0.7, "in", at=purse.token_at)
        purse.change(time + 0.7, reward)

    post, bought = scene.location(0), 6.5
    scene.labels.add(props.region("label-empty", post)).show(-1, bought)
    _deployed(scene, RIFLEMAN, 0).piece.pop(bought)
    purse.change(bought, -price)
    scene.float_up(f"-{price}", post + (44, 0), bought, RED)
    return scene


def guards(props: Props) -> Scene:
    """Two men and a truck get through."""
    scene = Scene(props, "guards", (23, 1), SIZE, 7.5)
    base = props.level["warningZones"][0]["position"]
    gate = (base["x"], base["y"])
    scene.labels.add(props.region("label-empty", scene.location(5)))
    lives = Counter(scene, "heart", props.level["guard"])
    enemies = column(scene, CONSCRIPT, 2, (19, 4), 6.5, speed=5) + column(scene, TRUCK, 1, (-2, -3), 0, speed=7.5)
    for enemy in enemies:
        time, cost = enemy.time_at(scene.distance_to(gate) - 0.5), enemy.row["GUARDPOINTS"]
        enemy.run_until(time)
        enemy.body.show(-1, time - 0.1, 0.2)
        alarm = scene.marks.add(props.region("basepoint", scene.place(gate), 110)).show(time - 0.1, time + 0.3, 0.2)
        alarm.key(time, rotation=0).key(time + 0.6, rotation=40)
        scene.float_up(f"-{cost}", scene.place(gate) - (0, 34), time, RED)
        lives.change(time, -cost)
    return scene


def recon(props: Props) -> Scene:
    """A scout marks a patrol, which a rifleman then hits beyond his own range."""
    scene = Scene(props, "recon", (3, 0), SIZE, 7.5)
    scout, rifleman = _deployed(scene, SCOUT, 2), _deployed(scene, RIFLEMAN, 5)
    _range_ring(scene, rifleman.at, 170)
    for index, enemy in enumerate(column(scene, TROOPER, 3, (-7, -12), 5.2, speed=3.6)):
        marked = 1.9 + index * 1.45
        way = enemy.chest(marked) - scout.at
        for before in (0.6, 0.48, 0.36):
            wave = scene.effects.add(props.region("wave")).show(marked - before, marked - before + 0.4, 0.06)
            wave.key(marked - before, at=scout.at, scale=0.6, rotation=math.degrees(math.atan2(way[1], way[0])))
            wave.key(marked - before + 0.45, at=scout.at + way, scale=2)
        enemy.body.add(props.flip_book("marker-infantry")).pop(marked, 1.15)
        _shoot_down(scene, rifleman, enemy, marked + 1.3)
    return scene


def health(props: Props) -> Scene:
    """A rifleman is shot down and replaced, beside a magnified copy of his label."""
    scene = Scene(props, "health", (-20, -17.6), SIZE, 9)
    post, hits, replaced = scene.location(4), (2.2, 2.8, 3.4, 4.0), 7.4
    lens = scene.overlay.add(Piece((SIZE[0] - 72, SIZE[1] / 2), scale=2.3))
    lens.add(rectangle((-32, -44, 64, 88), GLASS, opacity=0.72))
    for label in (_deployed(scene, RIFLEMAN, 4), Label(props, lens, RIFLEMAN, (0, 0))):
        for index, time in enumerate(hits):
            label.bar.key(time, scaleX=1 - index / len(hits)).key(time + 0.15, scaleX=1 - (index + 1) / len(hits))
            label.piece.bump(time, 0.93)
        label.refill(hits[-1] + 0.15, replaced)

    for index, enemy in enumerate(column(scene, TROOPER, 2, (-32, -9), 3.6)):
        halt = 1.5 + index * 0.2
        enemy.fire_at(post, halt, hits[-1])
        for time in hits[index::2]:
            scene.burst(enemy.chest(halt), post, time)
        enemy.body.show(-1, hits[-1] + 1, 0.5)
    return scene


def _call_strike(scene: Scene, icon: str, target) -> float:
    """The strike's button is pressed, then the target; gives the time of that."""
    props, pressed, aimed = scene.props, 0.9, 1.9
    button = scene.overlay.add(Piece((38, SIZE[1] - 38))).bump(pressed, 0.88)
    button.add(props.region("button-helper-outer", width=62))
    button.add(props.region("button-helper-inner", width=52))
    button.add(props.region("button-helper-inner-red", width=52)).show(pressed, aimed)
    button.add(props.region(icon, width=46))
    pointer = Pointer(scene, (130, SIZE[1] - 20))
    pointer.click((38, SIZE[1] - 38), pressed)
    pointer.click(target, aimed)
    pointer.leave(aimed + 0.3)
    return aimed


def _mark_zone(scene: Scene, name: str, at, start: float, end: float) -> None:
    zone = scene.marks.add(scene.props.flip_book(name, at)).show(start, end, 0.1)
    zone.key(start, frame=0).key(end, frame=(end - start) * scene.props.animations[name].fps)


def _blast(scene: Scene, name: str, at, time: float, crater: float) -> None:
    scene.marks.add(scene.props.region("crack", at, crater)).show(time, fade=0.2)
    scene.play(name, at, time)


def helper1(props: Props) -> Scene:
    """The jet rakes a column on the straight."""
    scene = Scene(props, "helper1", (-34.5, 31.5), SIZE, 7)
    patrol = column(scene, TROOPER, 6, (-30, 39.4), 2.9)
    hits = [(enemy, 3.7 + index * 0.14) for index, enemy in enumerate(reversed(patrol))]
    first, last = (enemy.at(time) for enemy, time in (hits[0], hits[-1]))
    aimed = _call_strike(scene, "button-helper-rockets", (first + last) / 2)

    course = (last - first) / np.linalg.norm(last - first)

    def jet_at(time):
        return first + course * (time - hits[0][1] - 0.1) * 330 - (0, 46)

    jet = props.flip_book("su-25", directions=(333,))
    jet.key(2.6, at=jet_at(2.6), scale=0.9).key(5.6, at=jet_at(5.6))
    for enemy, time in hits:
        _mark_zone(scene, "hydra70-zone", enemy.at(time), aimed, time)
        scene.shoot(jet_at(time - 0.3), enemy.at(time), time - 0.3, "rocket32px", 0.3)
        _blast(scene, "explosion-hydra70", enemy.at(time), time, 50)
        enemy.fall(time)
    scene.labels.add(jet)
    return scene


def helper2(props: Props) -> Scene:
    """Two shells land on a bunched-up squad."""
    scene = Scene(props, "helper2", (-20, -14), SIZE, 7.5)
    squad = column(scene, TROOPER, 6, (-31, -11), 1.5)
    landings = (3.7, 4.7)
    target = squad[1].at(landings[0])
    aimed = _call_strike(scene, "button-helper-howitzer", target)
    _mark_zone(scene, "rocket-zone", target, aimed, landings[-1])
    for time, victims, scatter in zip(landings, (squad[:3], squad[3:]), ((0, 0), (-8, 5))):
        scene.shoot(target + (150, -260), target + scatter, time - 0.25, "bomb32px", 0.25)
        _blast(scene, "explosion-xm982", target + scatter, time, 95)
        for enemy in victims:
            enemy.fall(time)
    return scene
