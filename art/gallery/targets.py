"""The library set "units"."""
from gallery import enemies, portraits, title
from kit.projection import PIXELS_PER_POINT
from pipeline import contact, images
from pipeline.library import LibrarySet
from pipeline.target import target
from units import roster
from units.people.guards import GUARDS

STAGE = (800, 500)
TURNTABLE_QUALITY = 60


@target(
    "gallery",
    outputs=["library/units", "library/units.json"],
    sources=["gallery", "kit", "units", "effects", "terrain"],
)
def gallery(job):
    """Renders the title pictures, the menu backdrop, the portraits, and the enemies' icons and turntables."""
    library = LibrarySet("units")
    _add_scenes(job, library)

    faces = dict(zip(GUARDS, job.map("portrait", portraits.portrait, GUARDS, workers=1)))
    for item, face in faces.items():
        library.add_picture(f"LI{item}", face, portraits.SCALE, jpeg_quality=85)
    icons = dict(zip(roster.ENEMIES, job.map("icon", enemies.icon, roster.ENEMIES, workers=1)))
    for code, icon in icons.items():
        job.log(f"turntable {code}")
        library.add_picture(f"EI_{code}", icon, PIXELS_PER_POINT)
        library.add_clip(f"EV_{code}", enemies.turntable(code), enemies.TURNTABLE_SCALE, jpeg_quality=TURNTABLE_QUALITY)
    library.write()

    small_faces = {str(item): images.scaled(face, 0.5) for item, face in faces.items()}
    contact.write_contact_sheet(job.sheet_path("gallery"), small_faces | icons, width=1700)


def _add_scenes(job, library):
    job.log("title picture")
    full = title.picture()
    library.add_picture("splash_uniaspect_jpg", full, PIXELS_PER_POINT, jpeg_quality=88)
    library.add_picture("splash_uniaspect_sd_jpg", images.scaled(full, 0.5), PIXELS_PER_POINT / 2, jpeg_quality=88)
    left, top = ((side - points * PIXELS_PER_POINT) / 2 for side, points in zip(full.size, STAGE))
    stage_only = images.resize(full, STAGE, (left, top, full.width - left, full.height - top))
    library.add_picture("splash_ld_jpg", stage_only, 1, jpeg_quality=90)
    job.log("menu backdrop")
    backdrop = title.backdrop()
    library.add_picture("main_background", backdrop, backdrop.width / STAGE[0], jpeg_quality=92)
