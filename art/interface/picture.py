"""Turning figures into pixels, by way of SVG. This is where every icon gets the same outline, bevel and shadow."""

import io
from dataclasses import dataclass
from itertools import groupby

import numpy as np
from PIL import Image

from pipeline import images
from pipeline.job import run

from .figure import Figure, Shape
from .paints import INK, Paint

# In stage points, whatever the size of the motif.
OUTLINE = 0.7
SEAM = 0.25
BEVEL = 0.38

OVERSAMPLING = 3
SHADOW = (
    '<feGaussianBlur in="SourceAlpha" stdDeviation="0.5"/><feOffset dy="0.6"/>'
    '<feComponentTransfer><feFuncA type="linear" slope="0.45"/></feComponentTransfer>'
    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
)


@dataclass(frozen=True)
class Caption:
    """Bold lettering, centred on x with its baseline at y."""

    text: str
    x: float
    y: float
    size: float


@dataclass(frozen=True)
class Picture:
    """A figure on a canvas of `width` by `height` stage points, with the figure's origin in the middle."""

    figure: Figure
    width: float
    height: float
    caption: Caption | None = None

    def render(self, pixels_per_point: float) -> Image.Image:
        size = round(self.width * pixels_per_point), round(self.height * pixels_per_point)
        large = run("rsvg-convert", "-w", size[0] * OVERSAMPLING, "-h", size[1] * OVERSAMPLING, stdin=self.svg())
        # A plain average: a sharper filter would ring along the dark outlines.
        return images.load(io.BytesIO(large)).convert("RGBa").reduce(OVERSAMPLING).convert("RGBA")

    def svg(self) -> bytes:
        shapes = self.figure.shapes
        paints = {paint: f"p{index}" for index, paint in enumerate(dict.fromkeys(shape.paint for shape in shapes))}
        area = f'x="{-self.width / 2}" y="{-self.height / 2}" width="{self.width}" height="{self.height}"'
        elements = [
            f'<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" stroke-linejoin="round" '
            f'viewBox="{-self.width / 2} {-self.height / 2} {self.width} {self.height}" stroke-linecap="round" '
            f'fill-rule="evenodd" clip-rule="evenodd">',
            f'<filter id="shadow" filterUnits="userSpaceOnUse" {area}>{SHADOW}</filter>',
            *(_gradient(name, paint) for paint, name in paints.items()),
        ]
        for is_break, run_of_shapes in groupby(shapes, lambda shape: not shape.data):
            if not is_break:
                layer = tuple(run_of_shapes)
                elements.append(_outlines(layer))
                for shape in layer:
                    elements.append(_body(shape, f"c{len(elements)}", paints[shape.paint]))
        if self.caption:
            elements.append(_lettering(self.caption))
        return "\n".join([*elements, "</svg>"]).encode()


# A shape without data. Those between two breaks share one outline and one shadow, and so read as one object.
OUTLINE_BREAK = Shape("", INK, raised=False)


def layers(*figures: Figure) -> Figure:
    """Figures from bottom to top, each standing out from those below with an outline and shadow of its own."""
    shapes = []
    for figure in figures:
        shapes += [OUTLINE_BREAK, *figure.shapes]
    return Figure(tuple(shapes))


def engraved(image: Image.Image) -> Image.Image:
    """White, with the picture's shading moved into its alpha, so that the relief survives a flat tint."""
    pixels = images.to_floats(image)
    pixels[..., 3] *= np.interp(pixels[..., :3].mean(axis=2), (0.1, 0.55, 0.9), (0, 0.66, 1))
    pixels[..., :3] = 1
    return images.from_floats(pixels)


def _gradient(name: str, paint: Paint) -> str:
    last = max(len(paint.colours) - 1, 1)
    stops = "".join(f'<stop offset="{i / last}" stop-color="{colour}"/>' for i, colour in enumerate(paint.colours))
    if paint.radial:
        return f'<radialGradient id="{name}">{stops}</radialGradient>'
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


def _stroke(shape: Shape, colour: str, width: float, extra: str = "") -> str:
    return f'<path d="{shape.data}" fill="none" stroke="{colour}" stroke-width="{width:g}" {extra}/>'


def _outlines(shapes: tuple[Shape, ...]) -> str:
    """The dark rim and the shadow that the shapes of one layer share."""
    strokes = (
        _stroke(shape, INK.middle, shape.width + 2 * OUTLINE / shape.scale, f'transform="{shape.transform}"')
        for shape in shapes
        if shape.raised
    )
    return f'<g filter="url(#shadow)">{"".join(strokes)}</g>'


def _body(shape: Shape, clip: str, paint: str) -> str:
    seam = _stroke(shape, INK.middle + "b0", shape.width + 2 * SEAM / shape.scale) if shape.raised else ""
    if shape.width:
        body = _stroke(shape, shape.paint.middle, shape.width)
        if shape.raised:
            lift = f'transform="translate(0 {-shape.width / 5:g})"'
            body += _stroke(shape, shape.paint.colours[0], shape.width / 2.5, lift)
    else:
        body = f'<path d="{shape.data}" fill="url(#{paint})"/>' + (_bevel(shape, clip) if shape.raised else "")
    return f'<g transform="{shape.transform}">{seam}{body}</g>'


def _bevel(shape: Shape, clip: str) -> str:
    """The shape's own edge, shifted and clipped: light along the top, dark along the bottom."""
    width = BEVEL / min(shape.scale, 1)
    light = _stroke(shape, "#ffffff5c", width * 1.5, f'transform="translate(0 {width * 0.7:g})"')
    dark = _stroke(shape, "#00000042", width * 1.5, f'transform="translate(0 {-width * 0.7:g})"')
    return f'<clipPath id="{clip}"><path d="{shape.data}"/></clipPath><g clip-path="url(#{clip})">{dark}{light}</g>'


def _lettering(caption: Caption) -> str:
    return (
        f'<text x="{caption.x}" y="{caption.y}" font-family="Play" font-weight="bold" font-size="{caption.size}" '
        f'text-anchor="middle" fill="#f4f8fa" filter="url(#shadow)">{caption.text}</text>'
    )
