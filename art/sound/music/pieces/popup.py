"""Under the dialogs: the theme at rest in F major, on piano and harp, over a soft shaker."""

from ..notation import MP, Bass, Figure, Line, P, Pad, Piece, Section

CHORDS = "F | Dm | Bb | C | F | Am | Bb C | F"
TUNE = """F4:1.5 F4:.5 C5:2 | D5:.75 C5:.25 A4:1 F4:2 | Bb4:1.5 C5:.5 D5:1 F5 | C5:3 r:1 |
          F4:1.5 F4:.5 C5:2 | E5:.75 D5:.25 C5:1 A4:2 | D5:1 Bb4 G4 E5 | F5:3 r:1"""
MIDDLE_CHORDS = "Dm | Am | Bb | F/A | Gm | Dm | Eb | Csus4 C"
MIDDLE = """A4:2 F4:1 D4 | E4:1.5 A4:.5 C5:2 | D5:1.5 C5:.5 Bb4:1 F4 | A4:3 r:1 |
            Bb4:1.5 A4:.5 G4:1 D4 | F4:1.5 G4:.5 A4:2 | G4:1.5 Bb4:.5 Eb5:1 Bb4 | F4:2 E4"""

# fmt: off
PIECE = Piece("menu/popup", 84, loop=True, hall=2.5, sections=[
    Section(CHORDS, MP, piano=Line(TUNE), harp=Figure("a c d c e- d c", level=-5), strings=Pad(-9), basses=Bass(-9),
            shaker=Figure("..a. ..aa")),
    Section(MIDDLE_CHORDS, (MP, P), clarinet=Line(MIDDLE, level=-1), pizzicato=Figure("A.cd .c.c"), strings=Pad(-7),
            basses=Bass(-9), shaker=Figure("a.Aa a.Aa"), bass_drum=Figure("a | .", level=-13)),
])
# fmt: on
