"""Pieces and key frames of a composed clip, as docs/compositions.md describes them. Times are seconds."""

FRAME_RATE = 60


def frames(seconds: float) -> int:
    return round(seconds * FRAME_RATE)


class Piece:
    def __init__(self, at=(0, 0), **fields):
        self._fields = {"x": at[0], "y": at[1], **fields}
        self._keys: dict[str, list] = {}
        self._pieces: list["Piece"] = []

    def add(self, piece: "Piece") -> "Piece":
        self._pieces.append(piece)
        return piece

    def key(self, time: float, ease: str = "linear", at=None, **values) -> "Piece":
        """The values that the piece has at this time, reached by `ease`."""
        for name, value in (values if at is None else values | {"x": at[0], "y": at[1]}).items():
            key = [frames(time), round(float(value), 2)] + ([] if ease == "linear" else [ease])
            self._keys.setdefault(name, []).append(key)
        return self

    def show(self, start: float, end: float | None = None, fade: float = 0.0) -> "Piece":
        """Hidden before `start` and after `end`."""
        self.key(start - 1 / FRAME_RATE, alpha=0).key(start + fade, alpha=1)
        return self if end is None else self.key(end, alpha=1).key(end + fade + 1 / FRAME_RATE, alpha=0)

    def pop(self, time: float, scale: float = 1.0) -> "Piece":
        return self.key(time, scale=0).key(time + 0.3, "back", scale=scale)

    def bump(self, time: float, scale: float) -> "Piece":
        return self.key(time, scale=1).key(time + 0.08, scale=scale).key(time + 0.3, "out", scale=1)

    def describe(self) -> dict:
        fields = {
            name: round(float(value), 2) if isinstance(value, float) else value
            for name, value in self._fields.items()
            if name not in self._keys and not (name in ("x", "y") and value == 0)
        }
        if self._keys:
            fields["keys"] = {name: sorted(keys, key=lambda key: key[0]) for name, keys in self._keys.items()}
        if self._pieces:
            fields["pieces"] = [piece.describe() for piece in self._pieces]
        return fields


def text(words: str, style: str, box: tuple, **fields) -> Piece:
    return Piece(box[:2], text=words, style=style, width=box[2], height=box[3], **fields)


def rectangle(box: tuple, color: str, **fields) -> Piece:
    return Piece(box[:2], width=box[2], height=box[3], color=color, **fields)
