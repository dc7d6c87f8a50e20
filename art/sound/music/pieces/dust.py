"""Second battle, in G minor with a flat second: a dry, limping dance in 7/8 for reeds, guitar and hand drums."""

from ..notation import MF, MP, Bass, Chords, F, Figure, Line, Pad, Piece, Section
from .themes import CRASH, SWELL

DANCE_CHORDS = "Gm | Gm | Ab | Gm | Gm | Eb | Fm | Gm"
DANCE = """G4:1 G4 D5:1.5 | D5:.5 Eb5 D5 C5 Bb4:1.5 | C5:1 Eb5 C5:.5 Bb4 Ab4 | G4:3.5 |
           G4:1 G4 D5:1.5 | Eb5:.5 F5 G5 F5 Eb5:1.5 | C5:1 Ab4 C5:.5 Bb4 Ab4 | G4:2 r:1.5"""
SHADOW = """Bb3:3.5 | G3:2 D4:1.5 | Eb4:2 C4:1.5 | D4:1 Bb3 G3:.5 A3 Bb3 |
            D4:3.5 | Bb3:2 G3:1.5 | Ab3:2 C4:1.5 | Bb3:3.5"""
RIDGE_CHORDS = "Cm | Gm | Cm | Bb | Eb | Cm | Ab | D"
RIDGE = """C4:2 Eb4:1.5 | D4:2 Bb3:1.5 | C4:1 Eb4 G4:1.5 | F4:3.5 |
           G4:2 Bb4:1.5 | G4:1.5 F4:.5 Eb4:1.5 | Eb4:1 C4 Eb4:1.5 | D4:2 F#4:1.5"""
MIRAGE_CHORDS = "Eb | Eb | Bb/D | Bb/D | Db | Db | Fm | G"
MIRAGE = """Eb5:1 Eb5 Bb5:1.5 | ~:2 G5:1.5 | F5:1 F5 Bb5:1.5 | ~:2 r:1.5 |
            Db5:1 Db5 Ab5:1.5 | ~:2 F5:1.5 | Ab5:1 F5 C5:1.5 | D5:2 B4:1.5"""
PICKING = Figure("Ac Dc Acd | Ac Dc Edc", level=-5)
STEP = Figure("A. a. A.a")
HANDS = Figure("A.cc B.c. A.ccB. | A.cc B.cc B.B.cc", last="A.cc BcBc BBccAA", level=-4)
SHAKER = Figure("Aa Aa Aaa")
DRUMS = Figure("A. .. A.b | A. b. Abb", last="Ab Ab cbA")

# fmt: off
PIECE = Piece("game/battle-2", 144, meter=3.5, loop=True, hall=1.6, sections=[
    Section("Gm | Gm | Ab | Gm | Gm | Gm | Fm | D", MF, guitar=Figure(PICKING.pattern, level=-2), basses_short=STEP,
            congas=HANDS, shaker=SHAKER, strings=Pad(-9), taiko=Figure("A | .")),
    Section(DANCE_CHORDS, MF, oboe=Line(DANCE, level=-1), guitar=PICKING, basses_short=STEP, congas=HANDS,
            shaker=SHAKER, celli=Bass(-10)),
    Section(RIDGE_CHORDS, (MF, F), horns=Line(RIDGE), violins_short=Figure("Aa Ca Dcb"), guitar=PICKING, basses=Bass(),
            taiko=DRUMS, shaker=SHAKER, cymbal=SWELL),
    Section(DANCE_CHORDS, F, violins=Line(DANCE, level=-1), oboe=Line(DANCE, level=-6), horns=Line(SHADOW, level=-4),
            celli_short=Figure("Aa Aa Aca"), basses_short=STEP, congas=HANDS, taiko=DRUMS, cymbal=CRASH),
    Section(MIRAGE_CHORDS, (MP, MF), flute=Line(MIRAGE, level=-1), marimba=PICKING, strings=Pad(), basses=Bass(),
            shaker=Figure("B. a. B.a"), congas=Figure(". | .. .. Bcc", last=HANDS.last)),
    Section(RIDGE_CHORDS, F, violins=Line(RIDGE, 1, -2), horns=Line(RIDGE, 0, -2), trombones=Chords("A. A. A-."),
            guitar=PICKING, basses=Bass(), congas=HANDS, taiko=DRUMS, cymbal=CRASH),
])
# fmt: on
