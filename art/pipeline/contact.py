"""Contact sheets: many pictures side by side with their names, for judging them by eye."""

from pathlib import Path
from typing import Mapping

from PIL import Image, ImageDraw, ImageFont

from . import images

SLATE = "#1c242c"
SAND = "#c2a672"
GRASS = "#66803f"

GAP = 8
CAPTION_HEIGHT = 13
CAPTION_FONT = "/usr/share/fonts/truetype/paratype/PTN57F.ttf"


def write_contact_sheet(
    path: Path, pictures: Mapping[str, Image.Image], zoom: float = 1, background: str = SLATE, width: int = 1600
) -> None:
    """Lays the pictures out in rows. A zoom above 1 shows the pixels as they are; one below 1 filters them."""
    font = ImageFont.truetype(CAPTION_FONT, CAPTION_HEIGHT - 1)
    placed = []
    x, y, bottom = GAP, GAP, GAP
    for name, picture in pictures.items():
        picture = _zoomed(picture.convert("RGBA"), zoom)
        cell_width = max(picture.width, round(font.getlength(name)))
        if x > GAP and x + cell_width + GAP > width:
            x, y = GAP, bottom
        placed.append((name, picture, x, y))
        x += cell_width + GAP
        bottom = max(bottom, y + CAPTION_HEIGHT + picture.height + GAP)

    sheet = Image.new("RGBA", (max(width, *(x + picture.width for _, picture, x, _ in placed)), bottom), background)
    draw = ImageDraw.Draw(sheet)
    ink = "black" if sheet.convert("L").getpixel((0, 0)) > 127 else "white"
    for name, picture, x, y in placed:
        draw.text((x, y - 2), name, fill=ink, font=font)
        sheet.alpha_composite(picture, (x, y + CAPTION_HEIGHT))
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.convert("RGB").save(path, compress_level=3)


def _zoomed(picture: Image.Image, zoom: float) -> Image.Image:
    if zoom < 1:
        return images.scaled(picture, zoom)
    return picture.resize((round(picture.width * zoom), round(picture.height * zoom)), Image.Resampling.NEAREST)
