"""Third battle, in C minor: the Ashen Company's march, whose call falls where ours rises, until the theme answers."""

from ..notation import FF, MF, MP, Bass, Chords, F, Figure, Line, Pad, Piece, Section
from .themes import COUNTER, CRASH, MARCH, SWELL, THEME, THEME_CHORDS

COMPANY_CHORDS = "Cm | Cm | Ab | G | Cm | Ebm | Db G | Cm"
COMPANY = """G3:1.5 G3:.5 C3:2 | Eb3:.75 D3:.25 C3:1 G3:1.5 G3:.5 | Ab3:1.5 Ab3:.5 C4:1 Ab3 | G3:3 D3:1 |
             G3:1.5 G3:.5 C4:2 | Bb3:.75 Ab3:.25 Gb3:1 Eb3 Gb3 | F3:1 Ab3 G3 B2 | C3:3 r:1"""
SIRENS = "Eb5:4 | G5:2 Eb5 | C5:2 Eb5 | D5:1 G5 B5:2 | C6:2 G5 | Gb5:2 Bb5 | Ab5:1 F5 D5 G5 | Eb5:4"
DIRGE_CHORDS = "Fm | Cm | Fm | Cm | Ab | Eb | Db | G"
DIRGE = "C5:2 Ab4 | G4:3 Eb4:1 | F4:1 Ab4 C5 F5 | Eb5:4 | Eb5:2 C5 | Bb4:2 G4 | Ab4:2 F4:1 Ab4 | G4:2 B4"
TREADS = Figure("A.aa A.a. A.aa A.c.", level=-5)
TRAMP = Figure("A.a.")
TIMPANI = Figure("A... ..aa | A... A...", last="A.~~")

# fmt: off
PIECE = Piece("game/battle-3", 104, loop=True, hall=2.3, sections=[
    Section(COMPANY_CHORDS, MF, trombones=Line(COMPANY), celli_short=TREADS, tuba=Figure("A-.a A-.."), tremolo=Pad(-12),
            bass_drum=TRAMP, snare=MARCH),
    Section(DIRGE_CHORDS, (MP, F), choir=Line(DIRGE), horns=Pad(-7), violas_short=TREADS, basses=Bass(-6),
            timpani=TIMPANI, cymbal=SWELL),
    Section(COMPANY_CHORDS, (F, FF), trombones=Line(COMPANY, 0, -2), horns=Line(COMPANY, 1, -2),
            violins=Line(SIRENS, level=-4), choir=Pad(), celli_short=TREADS, tuba=Bass(), bass_drum=TRAMP, snare=MARCH,
            toms=Figure(". | .... .... .... bbaa", last="A... .... ccbb bbAA"), cymbal=CRASH),
    Section(THEME_CHORDS, (F, MF), shift=-2, trumpet=Line(THEME, level=-1), celli=Line(COUNTER, level=-4),
            horns=Chords("A-.a A-.."), violins_short=TREADS, basses=Bass(), timpani=TIMPANI, snare=MARCH, cymbal=CRASH),
])
# fmt: on
