"""The targets of the flat art."""

from PIL import Image

from pipeline import images
from pipeline.atlas import SCALE_BY_SUFFIX
from pipeline.contact import SAND, write_contact_sheet
from pipeline.formats import texture_files, write_region_atlas
from pipeline.job import Job
from pipeline.library import LibrarySet
from pipeline.paths import ASSETS
from pipeline.sprite import Edge, Sprite
from pipeline.target import target

from . import achievements, fonts, hud, logos, menus, skills
from .picture import Picture, engraved
from .unit_icons import EQUIPMENT, unit_icon

# Pixels per stage point: sharp on a screen 1500 pixels high.
DENSITY = 3
# The victory dialog shows its medals at 0.55 in a row between its title and its statistics, which leave them 50 points.
MEDAL_DENSITY = 5
# Tall enough for the five rows, and a whole number of pixels in every size.
ACHIEVEMENT_TEXTURE_HEIGHT = 512
ICON_PIXELS = 256


def _render(job: Job, label: str, pictures: list[Picture]) -> list[Image.Image]:
    return job.map(label, lambda picture: picture.render(DENSITY), pictures)


def _render_named(job: Job, label: str, pictures: dict[str, Picture]) -> dict[str, Image.Image]:
    return dict(zip(pictures, _render(job, label, list(pictures.values()))))


@target("ui", outputs=[*texture_files("ui"), "ui*.xml", *(f"fonts/{font.face}.fnt" for font in fonts.ATLAS_FONTS)])
def ui_atlas(job: Job) -> None:
    """Draws the battle's interface and packs it with the two fonts that it carries."""
    sprites = {font.face: Sprite(font.bake(font.face, "ui.png")) for font in fonts.ATLAS_FONTS}
    for edge, regions in ((Edge.CLEAR, hud.regions()), (Edge.EXTEND, hud.edge_to_edge_regions())):
        rendered = job.map("regions", lambda region: region[0].render(region[1]), regions.values())
        sprites |= {name: Sprite(image, edge=edge) for name, image in zip(regions, rendered)}
    write_region_atlas("ui", sprites)
    write_contact_sheet(job.sheet_path("ui"), {name: each.image for name, each in sprites.items()}, background=SAND)


@target("fonts", outputs=["fonts/tahoma-bmp-*"], sources=["interface/fonts.py"])
def tooltip_fonts(_: Job) -> None:
    """Cuts the tooltip font in its three sizes."""
    for font in fonts.TOOLTIP_FONTS:
        name = f"{font.face}-{font.size}"
        images.write_png(font.bake(name, f"{name}.png"), ASSETS / "fonts" / f"{name}.png")


@target("achievements", outputs=texture_files("achievements"))
def achievement_atlas(job: Job) -> None:
    """Draws the achievement badges as one sheet, a column for each group."""
    badges = images.grid(_render(job, "badges", achievements.cells()), achievements.COLUMNS)
    texture = badges.crop((0, 0, badges.width, ACHIEVEMENT_TEXTURE_HEIGHT))
    for suffix, scale in SCALE_BY_SUFFIX.items():
        images.write_png(images.scaled(texture, scale), ASSETS / f"achievements{suffix}.png")
    write_contact_sheet(job.sheet_path("achievements"), {"full": badges, "points": images.scaled(badges, 1 / DENSITY)})


@target("symbols", outputs=["library/interface", "library/interface.json"])
def library_symbols(job: Job) -> None:
    """Draws the resource library's set of menu and dialog symbols."""
    icons = {f"L{code}": Picture(unit_icon(code).sized(35), 46, 40) for code in EQUIPMENT}
    plain = _render_named(job, "symbols", menus.symbols() | skills.symbols() | logos.symbols() | icons)
    plain |= {"star": engraved(menus.star().render(DENSITY)), "medal": engraved(logos.medal().render(DENSITY))}
    cells = _render(job, "skills", skills.skill_cells())
    centred = _render_named(job, "logos", logos.centred_symbols())

    library = LibrarySet("interface")
    for name, image in plain.items():
        library.add_picture(name, image, MEDAL_DENSITY if name == "medal" else DENSITY)
    for name, image in centred.items():
        library.add_picture(name, image, DENSITY, origin=(image.width / DENSITY / 2, image.height / DENSITY / 2))
    library.add_picture("upgrades", images.grid(cells, len(cells)), DENSITY)
    library.add_picture("bg2x2", menus.grid_pattern().render(1), 1)
    library.add_clip("arrow", _render(job, "arrow", menus.arrow_frames()), DENSITY, origin=menus.ARROW_TIP)
    library.write()
    write_contact_sheet(job.sheet_path("symbols"), plain | centred | {"upgrades": images.grid(cells, 10)})


@target("icon", outputs=["icon.png"])
def application_icon(_: Job) -> None:
    """Draws the icon of the application and its window."""
    picture = logos.application_icon()
    images.write_png(picture.render(ICON_PIXELS / picture.width), ASSETS / "icon.png")
