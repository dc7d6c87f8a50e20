"""A picture on its way into an atlas."""

from dataclasses import dataclass, replace
from enum import Enum

from PIL import Image

from .images import cut_faint


class Edge(Enum):
    """What filtering finds just outside a region. The values are numpy's padding modes."""

    CLEAR = "constant"  # free-standing pictures
    EXTEND = "edge"  # pictures that are stretched or that butt against others, such as road pieces
    WRAP = "wrap"  # seamless tiles


@dataclass(frozen=True)
class Sprite:
    """A full-size picture with its pivot in pixels from its top left corner.

    `frame` is (x, y, width, height) of the untrimmed picture relative to this one, so x and y are never positive.
    """

    image: Image.Image
    pivot: tuple[float, float] = (0, 0)
    edge: Edge = Edge.CLEAR
    frame: tuple[int, int, int, int] | None = None

    def trimmed(self, threshold: int = 2, keep_frame: bool = False) -> "Sprite":
        """Without its empty border (alpha up to `threshold` counts as empty); the pivot stays on the same spot.

        With `keep_frame` the region list records the untrimmed size, and the game lays the picture out as before.
        """
        image = cut_faint(self.image, threshold)
        left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
        # One clear pixel stays all round, for the softer outline of the reduced sizes.
        left, top = max(left - 1, 0), max(top - 1, 0)
        right, bottom = min(right + 1, image.width), min(bottom + 1, image.height)
        return replace(
            self,
            image=image.crop((left, top, right, bottom)),
            pivot=(self.pivot[0] - left, self.pivot[1] - top),
            frame=(-left, -top, image.width, image.height) if keep_frame else None,
        )
