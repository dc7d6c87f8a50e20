"""What every map must satisfy. Each check yields its complaints."""
from itertools import combinations

import numpy as np
from PIL import Image
from scipy import spatial

from levels import screen
from levels.layout import MARKER_MARGIN, MARKER_PITCH, MARKER_SPACING, left_of
from levels.site import OPAQUE
from terrain.road_pieces import choose_pieces

LABEL_RAISE = 10  # stage points: a location's label is drawn this far above it
LABEL_MARGIN = 34  # stage points around the location that its label reaches
LOCATION_RADIUS = 15  # stage points: the ring of an empty location, short of the HUD parts' square corners
BASE_MARGIN = 38
ROAD_CLEARANCE = 4.6  # world units from a location to the outermost lane
FARTHEST_FROM_ROAD = 14
LOCATION_SPACING = 9


def layout_faults(layout):
    yield from _piece_faults(layout)
    yield from placement_faults(layout)


def placement_faults(layout):
    """Where markers, locations and bases stand, which a level file holds as well as the map that it was built from."""
    yield from marker_faults({road.name: marker for road, (marker, _) in zip(layout.roads, layout.markers)})
    yield from entry_faults(layout)
    road = spatial.cKDTree(np.concatenate([each.samples() for each in layout.roads]))
    for number, location in enumerate(layout.locations):
        distance = road.query(location.position)[0]
        if reason := screen.obstruction(location.position, LABEL_MARGIN, location.height):
            yield f"location {number} is {reason}"
        for shape, size in screen.SCREENS.items():
            ring = screen.to_stage(location.position, size, location.height) - (0, LABEL_RAISE)
            if parts := sorted(screen.hud_near(ring, size, LOCATION_RADIUS)):
                yield f"location {number} is under {' and '.join(parts)} at {shape}"
        if not max(layout.lanes.values()) + ROAD_CLEARANCE <= distance <= FARTHEST_FROM_ROAD:
            yield f"location {number} is {distance:.1f} from the road"
        if any(np.linalg.norm(marker - location.position) < MARKER_SPACING for marker, _ in layout.markers):
            yield f"location {number} touches a wave marker"
    for (first, one), (second, other) in combinations(enumerate(layout.locations), 2):
        if np.linalg.norm(one.position - other.position) < LOCATION_SPACING:
            yield f"the labels of locations {first} and {second} overlap"
    for position, _ in layout.bases():
        if reason := screen.obstruction(position, BASE_MARGIN):
            yield f"the base is {reason}"


def marker_faults(markers):
    """Wave markers, given by their roads' names, must stand clear of the HUD and of each other."""
    for name, point in markers.items():
        for shape, size in screen.SCREENS.items():
            if parts := sorted(set(screen.hud_under(screen.to_stage(point, size), size, MARKER_MARGIN))):
                yield f"the wave marker of road {name} is under {' and '.join(parts)} at {shape}"
    for (first, one), (second, other) in combinations(markers.items(), 2):
        if np.linalg.norm(np.subtract(*screen.to_stage([one, other], (0, 0)))) < MARKER_PITCH:
            yield f"the wave markers of roads {first} and {second} overlap"


def entry_faults(layout):
    """From where a road comes onto a wide screen up to its wave marker, enemies on any lane stay in sight."""
    for road, (marker, _) in zip(layout.roads, layout.markers):
        samples = road.samples()
        stretch = samples[: np.linalg.norm(samples - marker, axis=1).argmin() + 1]
        for shape in screen.WIDE_SCREENS:
            size = screen.SCREENS[shape]
            lanes = np.concatenate([stretch + left_of(stretch) * offset for offset in layout.lanes.values()])
            points = screen.to_stage(lanes, size)
            if parts := sorted(screen.hud_under(points[screen.on_screen(points, size)], size)):
                yield f"road {road.name} enters under {' and '.join(parts)} at {shape}"


def _piece_faults(layout):
    """The game guesses pieces from neighbouring cells; its guess must be the roads that were meant."""
    seen = set()
    for (x, y), piece in choose_pieces(set(layout.arms)):
        centre = (x + piece.centre[0], y + piece.centre[1])
        cells = {(x + dx, y + dy) for dx, dy in piece.cells()}
        meant = layout.arms[centre]
        if cells & seen or not (meant <= set(piece.arms) if piece.straight else meant == set(piece.arms)):
            yield f"no piece fits the road at cell {centre}: keep turns and junctions 3 cells apart"
        seen |= cells


def scenery_faults(layout, level, sprites):
    """Looks at the finished level file, as the game will draw it."""
    raised = Image.new("RGBA", screen.MAP_SIZE)
    for entry in level["buildings"] + [each for each in level["decorations"] if each["layer"]]:
        sprite = sprites[entry["name"]]
        solid = sprite.image.getchannel("A").point(lambda alpha: 255 * (alpha > OPAQUE))
        raised.paste("white", (entry["x"] - sprite.pivot[0], entry["y"] - sprite.pivot[1]), solid)
    hidden = np.asarray(raised.getchannel("A")) > 0

    def any_hidden(pixels):
        x, y = pixels[((pixels >= 0) & (pixels < screen.MAP_SIZE)).all(axis=1)].astype(int).T
        return hidden[y, x].any()

    for road in layout.roads:
        samples = road.samples()
        for lane, offset in layout.lanes.items():
            if any_hidden(screen.to_pixels(samples + left_of(samples) * offset)):
                yield f"scenery hides lane {road.name}_{lane}"
    for number, location in enumerate(layout.locations):
        if any_hidden(screen.to_pixels([location.position], location.height)):
            yield f"scenery hides location {number}"
