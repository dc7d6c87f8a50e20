"""Contact sheets that show animations the way the game puts them together."""
from PIL import Image

from pipeline import contact, images
from pipeline.atlas import SCALE_BY_SUFFIX
from units import roster

CELL = (156, 140)
GROUNDS = {"sand": contact.SAND, "grass": contact.GRASS}


def _nearest(animation, heading):
    return animation.directions[min(animation.directions, key=lambda each: abs((each - heading + 180) % 360 - 180))]


def _stacked(sprites, size=CELL):
    cell = Image.new("RGBA", size)
    for sprite in sprites:
        cell.alpha_composite(sprite.image, (size[0] // 2 - sprite.pivot[0], size[1] * 3 // 5 - sprite.pivot[1]))
    return cell


def write_ground_sheets(job, clips):
    layers = {code: names[1:2] for code, names in roster.SOLDIERS.items()} | roster.VEHICLES
    line_up = {code: _stacked([_nearest(clips[name], 340)[0] for name in names]) for code, names in layers.items()}
    for ground, colour in GROUNDS.items():
        contact.write_contact_sheet(job.sheet_path(f"enemies-{ground}"), line_up, background=colour, width=1600)
        small = {str(number): cell for number, cell in enumerate(line_up.values(), 1)}
        contact.write_contact_sheet(
            job.sheet_path(f"enemies-{ground}-small"), small, SCALE_BY_SUFFIX["-ld"], colour, 800
        )

    turning = {
        code: images.grid(
            [
                _stacked([_nearest(clips[name], heading + 50 * layer)[0] for layer, name in enumerate(names)])
                for heading in range(0, 360, 36)
            ],
            10,
        )
        for code, names in roster.VEHICLES.items()
        if len(names) > 1
    }
    contact.write_contact_sheet(job.sheet_path("turrets"), turning, background=contact.SAND)
    cycles = {
        name: images.grid([_stacked([frame], (76, 64)) for frame in _nearest(clip, 338)], len(clip.directions[0]))
        for name, clip in clips.items()
        if len(clip.directions[0]) > 1
    }
    contact.write_contact_sheet(job.sheet_path("cycles"), cycles, 1, contact.SAND, 1600)


def write_frames_sheet(job, name, clips, per_clip=9):
    """A few frames of each clip, closer together at its start, where most happens."""
    pictures = {}
    for clip_name, clip in clips.items():
        frames = clip.directions[0]
        for index in sorted({int((step / per_clip) ** 1.6 * len(frames)) for step in range(per_clip)}):
            pictures[f"{clip_name.removeprefix('explosion-')} {index}"] = frames[index].image
    contact.write_contact_sheet(job.sheet_path(name), pictures, background=contact.SAND, width=1800)
