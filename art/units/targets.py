"""The animation atlases and the game atlas."""
from effects import clips as effects
from pipeline import contact
from pipeline.bands import write_bands
from pipeline.formats import texture_files, write_animation_atlas, write_region_atlas
from pipeline.paths import ASSETS
from pipeline.target import target
from units import clips, review

SOURCES = ["kit", "units", "effects"]


@target("atlas1", outputs=[*texture_files("atlas1"), "atlas1.json"], sources=SOURCES)
def ground_atlas(job):
    """Renders the ground units. They share one texture with their bars and markers, and so one draw call."""
    animations = clips.ground_clips(job) | effects.unit_signs()
    review.write_ground_sheets(job, animations)
    job.log(f"{write_animation_atlas('atlas1', animations, palette=True).size} pixels")


@target("atlas2", outputs=[*texture_files("atlas2"), "atlas2.json"], sources=SOURCES)
def air_atlas(job):
    """Renders the aircraft, explosions, shots and strike markers."""
    animations = effects.explosions(job) | clips.aircraft_clips(job) | effects.gunfire()
    review.write_frames_sheet(job, "effects", animations | effects.unit_signs())
    job.log(f"{write_animation_atlas('atlas2', animations, palette=True).size} pixels")


@target("game", outputs=[*texture_files("game"), "game*.xml"], sources=SOURCES)
def game_atlas(job):
    """Draws the ground markers and the particle puffs."""
    regions = effects.game_regions()
    pictures = {name: region.image for name, region in regions.items()}
    contact.write_contact_sheet(job.sheet_path("game"), pictures, background=contact.SAND)
    write_region_atlas("game", regions)


BANDED = [f"atlas{number}{suffix}" for number in (1, 2) for suffix in ("", "-sd", "-ld")]


@target(
    "atlas-bands",
    outputs=[f"{name}.bands" for name in BANDED],
    sources=["pipeline/bands.py", *(f"../assets/{name}.png" for name in BANDED)],
)
def atlas_bands(job):
    """Cuts the animation atlases into bands that the game decodes on all its workers; the PNGs stay as reference."""
    for name in BANDED:
        write_bands(ASSETS / f"{name}.png", ASSETS / f"{name}.bands")
    job.log(f"{len(BANDED)} pictures")
