"""The title: a distant call, the theme on the horns and then in full, the song of home, and the theme a tone higher."""

from ..notation import FF, MF, MP, PP, Bass, Chords, F, Figure, Line, P, Pad, Piece, Section
from .themes import COUNTER, CRASH, HOME, HOME_CHORDS, MARCH, SWELL, THEME, THEME_CHORDS

CALL = "D4:1.5 D4:.5 A4:2 | ~:2 r | D4:1.5 D4:.5 Bb4:2 | A4:3 r:1"
PULSE = Figure("Aaa Aaa Aa")
DRIVE = Figure("Aaca Aaca Aacd Caba", level=-7)

# fmt: off
PIECE = Piece("menu/title", 96, hall=2.6, sections=[
    Section("Dm | Dm | Gm/D | Asus4 A", (P, MP), trumpet=Line(CALL), strings=Pad(-5), basses=Bass(-5),
            timpani=Figure("A.....aa | A", last="A.~~"), snare=Figure(". | ..~A", last="..~~", level=-8), cymbal=SWELL),
    Section(THEME_CHORDS, (MP, MF), horns=Line(THEME), strings=Pad(), celli_short=PULSE, basses=Bass(),
            taiko=Figure("A..b ..b. | A..b .b.b", last="A.bb cbAA"), snare=Figure(".", last=".~")),
    Section(THEME_CHORDS, F, violins=Line(THEME, 1, -2), trumpet=Line(THEME, 0, -2), horns=Line(COUNTER, 0, -3),
            trombones=Pad(-9), violas_short=DRIVE, basses=Bass(), snare=MARCH, cymbal=CRASH,
            timpani=Figure("A..a | A...", last="A.a.")),
    Section(HOME_CHORDS, (P, MF), violins=Line(HOME), flute=Line(HOME, 0, -6), strings=Pad(-7), celli=Bass(-6),
            harp=Figure("a c d e f- e d"), timpani=Figure(".", last=".~"), cymbal=SWELL),
    Section("Bsus4 B", (MF, FF), pace=0.92, trombones=Pad(-3), tremolo=Pad(-4), basses=Bass(-5), timpani=Figure("~"),
            snare=Figure("Aaa Aaa ~~~ ~~~")),
    Section(THEME_CHORDS, FF, shift=2, violins=Line(THEME, 1, -2), trumpet=Line(THEME, 0, -2),
            horns=Line(COUNTER, 0, -3), choir=Pad(-6), trombones=Chords("A-.a A--.", level=-9), violas_short=DRIVE,
            basses=Bass(), tuba=Bass(-10), snare=MARCH, taiko=Figure("A..b A.bb"), cymbal=Figure("A | . | . | .")),
    Section("C | Am | Em | Em", (MP, PP), pace=0.88, horns=Line("E4:1.5 E4:.5 G4:2 | E4:1.5 E4:.5 C5:2 | B4:4 | ~:2 r"),
            strings=Pad(-4), basses=Bass(-5), harp=Figure("acde f---", last="a"), timpani=Figure("A | . | a | .")),
])
# fmt: on
