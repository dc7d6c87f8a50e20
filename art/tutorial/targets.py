"""The library set of the tutorial: for each lesson a card with its title, its scene, its texts and a button."""

from pipeline.library import LibrarySet
from pipeline.target import target
from tutorial import lessons
from tutorial.props import Props
from tutorial.scene import GLASS, Scene
from tutorial.timeline import Piece, frames, rectangle, text

MARGIN, INDENT = 8, 14
TITLE_HEIGHT, TEXT_HEIGHT, FOOTER_HEIGHT = 36, 62, 42
BUTTON = (120, 32)
AMBER = "#ffb63d"
ENTRANCE_SECONDS = 0.6

# Each lesson, and where its card lies in the clip. Two leave room for the arrow that points at the panel above them.
CARDS = {
    lessons.welcome: (0, 0),
    lessons.earn: (62, 52),
    lessons.guards: (67, 52),
    lessons.recon: (0, 0),
    lessons.health: (0, 0),
    lessons.helper1: (0, 0),
    lessons.helper2: (0, 0),
}
# The game lets these clips loop, so they must not have an entrance.
LOOPING = (lessons.welcome, lessons.recon)


def _card(props: Props, key: str, scene: Scene, corner, looping: bool) -> Piece:
    scene_width, scene_height = map(int, scene.size)
    width, text_top = scene_width + 2 * MARGIN, TITLE_HEIGHT + scene_height
    footer_top = text_top + TEXT_HEIGHT

    clip = Piece(frameCount=frames(scene.seconds if looping else ENTRANCE_SECONDS))
    card = clip.add(Piece(corner))
    card.add(props.panel(width, footer_top + FOOTER_HEIGHT))
    card.add(text(f"{{{key}}}", "caption-large", (2 * INDENT, 2, width - 4 * INDENT, TITLE_HEIGHT - 4)))
    card.add(rectangle((MARGIN - 1, TITLE_HEIGHT - 1, scene_width + 2, scene_height + 2), GLASS))
    card.add(Piece((MARGIN, TITLE_HEIGHT))).add(scene.piece)
    card.add(text(f"{{{key}TEXT}}", "form-label", (INDENT, text_top + 3, width - 2 * INDENT, TEXT_HEIGHT - 6)))

    button_left = width - MARGIN - BUTTON[0]
    tip = card.add(Piece((INDENT, footer_top + 2)))
    tip.add(rectangle((0, 2, 2, BUTTON[1] - 4), AMBER))
    tip.add(text(f"{{{key}TIP}}", "description", (9, 0, button_left - 3 * INDENT, BUTTON[1]), color=AMBER))
    if not looping:
        tip.show(ENTRANCE_SECONDS / 4, fade=ENTRANCE_SECONDS / 2)
    card.add(Piece((button_left, footer_top + 2), name="NextButton")).add(rectangle((0, 0, *BUTTON), GLASS))
    return clip


@target(
    "tutorial",
    outputs=["library/tutorial.json", "library/tutorial"],
    sources=[
        "tutorial",
        *(f"../assets/{baked}" for baked in ("ui.png", "game.png", "atlas?.png", "setting-a/setting-a.webp")),
        *(f"../assets/{table}.json" for table in ("levels/level001/data", "data/units", "data/locations")),
    ],
    needs=["ui", "game", "atlas1", "atlas2", "maps", "battles"],
)
def tutorial_clips(job):
    """Stages the seven lessons of the tutorial with the pictures of the first level."""
    library = LibrarySet("tutorial")
    props = Props(library)
    for lesson, corner in CARDS.items():
        name = lesson.__name__
        clip = _card(props, f"TUTORIAL{name.upper()}", lesson(props), corner, lesson in LOOPING)
        library.add_composition(f"tutorial_{name}", clip.describe())
    library.write()
