"""Bitmap fonts: glyph sheets cut from Debian's typefaces, with descriptions in the AngelCode XML form."""

from dataclasses import dataclass
from xml.etree import ElementTree

from PIL import Image, ImageDraw, ImageFont

from pipeline.atlas import write_xml
from pipeline.packing import pack
from pipeline.paths import ASSETS

PLAY_BOLD = "/usr/share/fonts/truetype/play/Play-Bold.ttf"
PT_SANS = "/usr/share/fonts/truetype/paratype/PTS55F.ttf"

DIGITS = " +,-./0123456789:"
ASCII = "".join(map(chr, range(0x20, 0x7F)))
CYRILLIC = "".join(map(chr, range(0x410, 0x450))) + "Ёё"
TEXT = ASCII + CYRILLIC + "\u00a0«»©°±·×–—‘’“”„•…№−"

OUTLINE_COLOUR = (11, 16, 22)


@dataclass(frozen=True)
class BitmapFont:
    """White glyphs, which the game tints. `gap` keeps them apart, also where the sheet is reduced with an atlas."""

    face: str
    typeface: str
    size: int
    characters: str
    outline: int = 0
    gap: int = 2

    def bake(self, file_name: str, page: str) -> Image.Image:
        """Writes assets/fonts/FILE_NAME.fnt, which names `page` as its picture, and returns that picture."""
        font = ImageFont.truetype(self.typeface, self.size)
        ascent, descent = font.getmetrics()
        line_height = min(ascent + descent, round(self.size * 1.2))
        base = ascent - (ascent + descent - line_height + 1) // 2

        boxes = [self._box(font, character) for character in self.characters]
        size, corners = pack([(right - left + self.gap, bottom - top + self.gap) for left, top, right, bottom in boxes])
        ink, rim = Image.new("L", size), Image.new("L", size)

        root = ElementTree.Element("font")
        _element(root, "info", face=self.face, size=self.size)
        _element(root, "common", lineHeight=line_height, base=base, scaleW=size[0], scaleH=size[1], pages=1)
        _element(_element(root, "pages"), "page", id=0, file=page)
        listing = _element(root, "chars", count=len(boxes))
        for character, (left, top, right, bottom), (x, y) in zip(self.characters, boxes, corners):
            pen = (x - left, y - top)
            ImageDraw.Draw(ink).text(pen, character, 255, font, "ls")
            ImageDraw.Draw(rim).text(pen, character, 255, font, "ls", stroke_width=self.outline)
            place = {"x": x, "y": y, "width": right - left, "height": bottom - top}
            advance = round(font.getlength(character)) + self.outline // 2
            _element(listing, "char", id=ord(character), **place, xoffset=left, yoffset=base + top, xadvance=advance)
        write_xml(root, ASSETS / "fonts" / f"{file_name}.fnt")

        sheet = Image.new("RGB", size, OUTLINE_COLOUR if self.outline else "white")
        sheet.paste("white", mask=ink)
        sheet.putalpha(rim)
        return sheet

    def _box(self, font: ImageFont.FreeTypeFont, character: str) -> tuple[int, int, int, int]:
        """The glyph's bounds about the pen, with a clear pixel all round for smooth edges when it is scaled."""
        left, top, right, bottom = font.getbbox(character, anchor="ls", stroke_width=self.outline)
        return left - 1, top - 1, right + 1, bottom + 1


def _element(parent: ElementTree.Element, tag: str, **attributes: object) -> ElementTree.Element:
    return ElementTree.SubElement(parent, tag, {name: str(value) for name, value in attributes.items()})


ATLAS_FONTS = (
    BitmapFont("domyouji-bmp", PLAY_BOLD, 32, ASCII, gap=5),
    BitmapFont("eurostile-bmp", PLAY_BOLD, 32, DIGITS, outline=2, gap=5),
)
TOOLTIP_FONTS = tuple(BitmapFont("tahoma-bmp", PT_SANS, size, TEXT) for size in (12, 15, 31))
