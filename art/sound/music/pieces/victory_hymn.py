"""The second victory: the song of home at last finds its cadence, in F major."""

from ..notation import MF, MP, Bass, F, Figure, Line, Pad, Piece, Section
from .themes import CRASH, MARCH, SWELL

CHORDS = "Bb | F/A | Gm | Dm | Bb | F/A | Gm C7 | F"
HYMN = """D5:1.5 C5:.5 D5:1 F5 | C5:3 A4:1 | Bb4:1.5 A4:.5 Bb4:1 D5 | A4:3 F4:1 |
          D5:1.5 C5:.5 D5:1 F5 | A5:2 F5:1 A5 | Bb5:1.5 A5:.5 G5:1 E5 | F5:4"""
ANSWER = """F4:2 D4 | F4:1.5 F4:.5 C5:2 | G4:2 D4 | D4:1.5 D4:.5 A4:2 |
            Bb4:2 F4 | F4:1.5 F4:.5 C5:2 | D5:2 Bb4 | A4:4"""

# fmt: off
PIECE = Piece("menu/victory-2", 100, hall=2.6, sections=[
    Section("F | F7/A", (MF, F), trumpet=Line("F4:1.5 F4:.5 C5:2 | C5:1.5 C5:.5 F5:1 Eb5"), horns=Pad(-4),
            basses=Bass(), harp=Figure("abcd efgh"), timpani=Figure("A", last=".~"), cymbal=SWELL),
    Section(CHORDS, (MF, F), violins=Line(HYMN), flute=Line(HYMN, level=-6), horns=Line(ANSWER, level=-3), choir=Pad(),
            strings=Pad(), harp=Figure("acde fedc", level=-8), basses=Bass(), snare=MARCH, cymbal=CRASH),
    Section("Db Eb | F | F", (F, MP), pace=0.88, trumpet=Line("F4:1.5 F4:.5 Bb4:2 | C5:4 | ~:2 r"), violins=Pad(-4),
            trombones=Pad(-6), basses=Bass(), timpani=Figure("AA | A~ | a"), cymbal=Figure(". | A | .")),
])
# fmt: on
