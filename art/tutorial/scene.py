"""A small stage on a part of the first level's map, and what can happen on it."""

import math

import numpy as np

from levels import screen
from levels.layout import Road
from tutorial.props import MAP_SCALE, Props
from tutorial.timeline import FRAME_RATE, Piece, frames, rectangle, text

CURTAIN_SECONDS = 0.35
STEP_SECONDS = 4 / FRAME_RATE
LIE_SECONDS = 1.2
GLASS, STEEL, GREEN = "#0e101a", "#606f7e", "#62e84e"

# Unit code: the clips in which it moves, fires and falls.
CLIPS = {
    "TerroristRebel": ("rebel-run", "rebel-fire", "rebel-die"),
    "TerroristMaleAK": ("terrorist-ak-run", "terrorist-ak-fire", "terrorist-die"),
    "TerroristTruck": ("truck-body", None, None),
}


def _xy(record) -> np.ndarray:
    return np.array((record["x"], record["y"]), float)


def _degrees(vector) -> float:
    return math.degrees(math.atan2(vector[1], vector[0]))


class Scene:
    """Loops every `seconds`. Places are points from its top left corner; `place` gives them for the world's."""

    def __init__(self, props: Props, name: str, centre, size, seconds: float):
        self.props, self.size, self.seconds = props, np.array(size), seconds
        self._corner = np.round(screen.to_pixels(centre) - self.size * MAP_SCALE / 2)
        edges = (*self._corner, *np.ceil(self._corner + self.size * MAP_SCALE))

        self.piece = Piece(name="scene", frameCount=frames(seconds), width=size[0], height=size[1])
        self.piece.add(props.ground(name, tuple(map(int, edges))))
        action = self.piece.add(Piece()).show(1 / FRAME_RATE, seconds - CURTAIN_SECONDS, CURTAIN_SECONDS)
        self.marks, self.actors, self.effects, self.labels, self.overlay = (
            action.add(Piece(pieces=[])) for _ in range(5)
        )

        path = props.level["paths"][0]
        sectors = [[_xy(each[key]) for key in ("c1", "c2", "end") if key in each] for each in path["sectors"]]
        self._road = Road("", _xy(path["start"]), sectors).samples()
        self._lengths = np.concatenate([[0], np.linalg.norm(np.diff(self._road, axis=0), axis=1).cumsum()])

    def place(self, world_point) -> np.ndarray:
        return (screen.to_pixels(world_point) - self._corner) / MAP_SCALE

    def location(self, index: int) -> np.ndarray:
        return self.place(_xy(self.props.level["locations"][index]["position"]))

    def distance_to(self, world_point) -> float:
        """How far along the road it comes nearest to a point."""
        return self._lengths[np.linalg.norm(self._road - world_point, axis=1).argmin()]

    def on_road(self, distance: float, lane: float = 0) -> tuple[np.ndarray, float]:
        """The place and the heading; the lane is to the left."""

        def point(along):
            return np.array([np.interp(along, self._lengths, self._road[:, axis]) for axis in (0, 1)])

        middle = np.clip(distance, 1, self._lengths[-1] - 1)
        ahead = (point(middle + 1) - point(middle - 1)) / 2
        return self.place(point(distance) + lane * np.array((-ahead[1], ahead[0]))), _degrees(ahead)

    def play(self, name: str, at, time: float, layer: Piece | None = None, direction: int = 0, stay: float = 0) -> None:
        """An animation, once; its last frame may stay a while."""
        animation = self.props.animations[name]
        count = len(animation.directions[direction])
        end = time + count / animation.fps
        piece = (layer or self.effects).add(self.props.flip_book(name, at, (direction,)))
        piece.key(time, frame=0).key(end, frame=count - 0.01)
        piece.key(time - 1 / FRAME_RATE, alpha=0).key(time, alpha=1)
        piece.key(end + stay, alpha=1).key(end + stay + (0.5 if stay else 1 / FRAME_RATE), alpha=0)

    def shoot(self, source, target, time: float, name: str = "bullet", seconds: float = 0.12) -> None:
        shot = self.effects.add(self.props.flip_book(name)).show(time, time + seconds)
        shot.key(time, at=source, rotation=_degrees(np.subtract(target, source))).key(time + seconds, at=target)

    def burst(self, source, target, time: float) -> None:
        """Three rounds, of which the last arrives at `time`."""
        way = np.subtract(target, source)
        muzzle = source + way / np.linalg.norm(way) * min(24, np.linalg.norm(way) / 3)
        for before in (0.36, 0.24, 0.12):
            self.shoot(muzzle, target, time - before)
            flash = self.effects.add(self.props.flip_book("muzzle-flash-01", muzzle))
            flash.key(0, rotation=_degrees(way), scale=0.5).show(time - before, time - before + 0.04)

    def float_up(self, words: str, at, time: float, color: str) -> None:
        note = self.overlay.add(Piece()).show(time, time + 0.8, 0.15)
        note.key(time, at=at).key(time + 1.1, "out", at=np.add(at, (0, -18)))
        width = 10 + 11 * len(words)
        note.add(rectangle((-width / 2, -11, width, 22), GLASS, opacity=0.8))
        note.add(text(words, "caption-large", (-width / 2, -11, width, 22), color=color))


class Enemy:
    """Comes along the road at a steady pace, passing `start` at time 0, until it is told what becomes of it."""

    def __init__(self, scene: Scene, code: str, start: float, lane: float, speed: float = 4.2):
        self._scene, self._start, self._lane, self._speed = scene, start, lane, speed
        self._run, self._fire, self._die = CLIPS[code]
        self.row = scene.props.units[code]
        self.body = scene.actors.add(Piece())

    def at(self, time: float) -> np.ndarray:
        return self._scene.on_road(self._start + self._speed * time, self._lane)[0]

    def chest(self, time: float) -> np.ndarray:
        return self.at(time) - (0, 12)

    def time_at(self, distance: float) -> float:
        return (distance - self._start) / self._speed

    def run_until(self, end: float) -> Piece:
        animation = self._scene.props.animations[self._run]
        directions = sorted(animation.directions)
        count = len(animation.directions[0])
        piece = self.body.add(self._scene.props.flip_book(self._run, directions=directions))
        for step, time in enumerate(np.arange(0, end, STEP_SECONDS)):
            first = directions.index(self._facing(self._run, self._heading(time))) * count
            piece.key(time, "jump", frame=first + (step + round(self._start)) % count)
        for time in (*np.arange(0, end, 4 * STEP_SECONDS), end):
            self.body.key(time, at=self.at(time))
        return piece

    def fall(self, time: float) -> None:
        self.run_until(time)
        self.body.show(-1, time)
        direction = self._facing(self._die, self._heading(time))
        self._scene.play(self._die, self.at(time), time, self._scene.marks, direction, LIE_SECONDS)

    def fire_at(self, target, start: float, end: float) -> None:
        """Stands and fires for a while, in a place that it holds from then on."""
        self.run_until(start).show(-1, start)
        facing = self._facing(self._fire, -_degrees(np.subtract(target, self.at(start))))
        piece = self.body.add(self._scene.props.flip_book(self._fire, directions=(facing,)))
        fps = self._scene.props.animations[self._fire].fps
        piece.show(start).key(start, frame=0).key(end, frame=(end - start) * fps)

    def _heading(self, time: float) -> float:
        return self._scene.on_road(self._start + self._speed * time)[1]

    def _facing(self, clip: str, degrees: float) -> int:
        directions = self._scene.props.animations[clip].directions
        return min(directions, key=lambda direction: abs((direction - degrees + 180) % 360 - 180))


def column(scene: Scene, code: str, count: int, head, gap: float, **options) -> list[Enemy]:
    """Enemies on alternating lanes, the first of them at a world point."""
    lanes = (1.3, -1.3, 0.4, -0.8, 1.6, -1.6)
    first = scene.distance_to(head)
    return [Enemy(scene, code, first - index * gap, lanes[index % len(lanes)], **options) for index in range(count)]


class Label:
    """A deployed unit, as the map shows it."""

    REACH = 20

    def __init__(self, props: Props, layer: Piece, item: int, at):
        self.at = np.array(at)
        self.piece = layer.add(Piece(at))
        self.piece.add(props.region("label-background"))
        # The face shows through a window that slides down and up over it, as if it were drained and filled.
        self._window = self.piece.add(Piece((-self.REACH, -self.REACH), width=2 * self.REACH, height=2 * self.REACH))
        self._face = self._window.add(props.region("label-background-inner", (self.REACH, self.REACH)))
        self.piece.add(props.region(f"L{item}"))
        self.bar = self.piece.add(rectangle((-14, 21.7, 29, 2.6), GREEN))

    def refill(self, start: float, end: float) -> None:
        """The unit is lost, and its replacement comes."""
        for time, ease, share in ((0, "jump", 1), (start, "jump", 0), (end, "linear", 1)):
            self._window.key(time, ease, y=self.REACH * (1 - 2 * share))
            self._face.key(time, ease, y=self.REACH * (2 * share - 1))
        self.bar.key(end, "jump", scaleX=1)
        self.piece.bump(end, 1.12)


class Counter:
    """A figure of the information panel, on a plate in the scene's top right corner."""

    WIDTH, HEIGHT = 84, 36

    def __init__(self, scene: Scene, token: str, value: int):
        corner = np.array((scene.size[0] - self.WIDTH - 8, 8))
        self.token_at = corner + (20, self.HEIGHT / 2)
        self._plate = scene.overlay.add(Piece(corner))
        self._plate.add(rectangle((-1, -1, self.WIDTH + 2, self.HEIGHT + 2), STEEL))
        self._plate.add(rectangle((0, 0, self.WIDTH, self.HEIGHT), "#232c36"))
        self._token = self._plate.add(Piece((20, self.HEIGHT / 2)))
        self._token.add(scene.props.token(token))
        self.value = value
        self._figure = self._write().key(0, alpha=1)

    def change(self, time: float, amount: int) -> None:
        self.value += amount
        self._figure.key(time, "jump", alpha=0)
        self._figure = self._write().key(0, alpha=0).key(time, "jump", alpha=1)
        self._token.bump(time, 1.35)

    def _write(self) -> Piece:
        return self._plate.add(text(str(self.value), "caption-extra-large", (34, 0, 46, self.HEIGHT)))


class Pointer:
    """The player's hand. Make it after whatever it moves over."""

    MOVE_SECONDS = 0.6

    def __init__(self, scene: Scene, start):
        self._scene, self._at = scene, start
        self._ripples = scene.overlay.add(Piece())
        self._piece = scene.overlay.add(scene.props.pointer())

    def click(self, at, time: float) -> None:
        self._piece.key(time - 0.1 - self.MOVE_SECONDS, at=self._at).key(time - 0.1, "inOut", at=at).bump(time, 0.8)
        self._at = at
        ripple = self._ripples.add(self._scene.props.ripple(at)).show(time)
        ripple.key(time, scale=0.3).key(time + 0.45, "out", scale=1.5).key(time + 0.45, alpha=0)

    def leave(self, time: float) -> None:
        self._piece.show(-1, time, 0.3)
