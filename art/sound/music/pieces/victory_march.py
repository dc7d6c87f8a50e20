"""The first victory: a fanfare, and the theme as a march in D major."""

from ..notation import FF, MF, Bass, Chords, F, Figure, Line, Pad, Piece, Section
from .themes import CRASH, MARCH

FANFARE = "A4:.5 A4:.25 A4 D5:1 A4:.5 D5 F#5:1 | E5:2 C#5:1 A4"
CHORDS = "D | G | D/F# | A | D | G/B | Bb C | D"
TUNE = """D4:1.5 D4:.5 A4:2 | B4:.75 A4:.25 G4:1 B4 D5 | F#4:1.5 G4:.5 A4:1 D5 | C#5:2 A4:1 r |
          D4:1.5 D4:.5 A4:2 | B4:.75 A4:.25 G4:1 D5:2 | D5:1 F5 E5 G5 | F#5:3 r:1"""
DESCANT = """F#5:2 F#5:.5 G5 A5:1 | B5:2 G5 | A5:2 F#5 | E5:1.5 F#5:.5 E5:.5 F#5 G5:1 |
             F#5:2 F#5:.5 G5 A5:1 | G5:2 B5 | Bb5:2 C6 | D6:4"""

# fmt: off
PIECE = Piece("menu/victory-1", 112, [
    Section("D | Asus4 A", F, trumpet=Line(FANFARE), trombones=Chords("A-.a A-A-", last="A-A-", level=-4), tuba=Bass(),
            timpani=Figure("A.a.", last="A.~~"), snare=Figure("A.aa A...", last="~"), cymbal=CRASH),
    Section(CHORDS, (MF, FF), trumpet=Line(TUNE, level=-1), violins=Line(DESCANT, level=-4), strings=Pad(),
            glockenspiel=Line(TUNE, 1, -6), horns=Chords(".a.a .aAa"), tuba=Figure("A.a."), basses=Bass(-9),
            snare=MARCH, bass_drum=Figure("A.a."), cymbal=CRASH),
    Section("Gm/D | D | D", (F, FF), pace=0.88, trumpet=Line("D5:1.5 D5:.5 G5:2 | A5:4 | D5:1 r:3"), horns=Pad(-4),
            violins=Pad(-5), trombones=Chords("A", last="A..."), basses=Bass(), timpani=Figure("A.a. | ~ | A"),
            cymbal=Figure(". | A | A")),
])
# fmt: on
