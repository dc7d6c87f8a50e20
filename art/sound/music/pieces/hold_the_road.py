"""First battle, in E minor: the theme over running strings and great drums."""

from ..notation import FF, MF, MP, Bass, Chords, F, Figure, Line, Pad, Piece, Section
from .themes import COUNTER, CRASH, HOME, HOME_CHORDS, MARCH, SWELL, THEME, THEME_CHORDS

ALARM_CHORDS = "Em | Em | C/E | C/E | Am | Am | Bsus4 | B"
ALARM = """E3:1.5 E3:.5 B3:2 | ~:2 r | E3:1.5 E3:.5 C4:2 | ~:2 r |
           A3:1.5 A3:.5 E4:2 | ~:2 C4:1 E4 | F#4:2 E4 | D#4:3 r:1"""
CHASE_CHORDS = "Am | Em | Am | Em | F | C | F#dim | B"
CHASE = """A4:.5 B4 C5 E5 A5:1.5 E5:.5 | G5:1.5 F#5:.5 E5:1 B4 | A4:.5 B4 C5 E5 A5:1 C6 | B5:3 G5:1 |
           A5:1.5 G5:.5 F5:1 C5 | G5:1.5 F5:.5 E5:1 C5 | F#5:1 A5 C6 A5 | B5:2 F#5:1 D#5"""
RUN = Figure("Aaa Caa Da Aaa Caa Bc", level=-5)
STRIDE = Figure("A.a A.a Aa")
DRUMS = Figure("A..b ..A. ..b. b.c. | A..b ..A. .bb. c.cc", last="A..b ..A. bbcc bbAA", level=-5)

# fmt: off
PIECE = Piece("game/battle-1", 132, loop=True, hall=1.9, sections=[
    Section(ALARM_CHORDS, (MP, MF), trombones=Line(ALARM, level=-2), violas_short=RUN, celli_short=STRIDE,
            basses=Bass(), taiko=DRUMS, snare=Figure(".", last=".~")),
    Section(THEME_CHORDS, MF, shift=2, horns=Line(THEME), violas_short=RUN, celli_short=STRIDE, basses=Bass(),
            strings=Pad(-10), taiko=DRUMS, shaker=Figure("Aaaa" * 4)),
    Section(CHASE_CHORDS, (MF, F), violins=Line(CHASE), trombones=Chords("A..A ..A. | A-.. ..aa"), celli_short=RUN,
            basses_short=STRIDE, snare=MARCH, timpani=Figure("A..a ..a.", last="A.~~"), cymbal=SWELL),
    Section(THEME_CHORDS, (F, FF), shift=2, trumpet=Line(THEME, 0, -2), violins=Line(THEME, 1, -3),
            horns=Line(COUNTER, 0, -3), choir=Pad(), violas_short=RUN, basses=Bass(), taiko=DRUMS, snare=MARCH,
            cymbal=CRASH),
    Section(HOME_CHORDS, (MP, MF), shift=2, horns=Line(HOME, -1), tremolo=Pad(-9), celli_short=STRIDE, basses=Bass(),
            harp=Figure("acde fedc", level=-8), taiko=Figure("A... ..b.", last="A.bb cbAA")),
])
# fmt: on
