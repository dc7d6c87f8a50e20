"""Fourth battle, in B minor with a raised sixth: a gallop in 6/8, in which the theme turns into a jig."""

from ..notation import FF, MF, MP, Bass, Chords, F, Figure, Line, Pad, Piece, Section
from .themes import CRASH, SWELL

JIG_CHORDS = "Bm | A | Bm | E | G | D | Em F# | Bm"
JIG = """B4:.5 D5 F#5 B5:1 F#5:.5 | A5:.5 E5 C#5 A4:1 C#5:.5 | B4:.5 D5 F#5 B5:1 A5:.5 | G#5:.5 F#5 G#5 E5:1.5 |
         G5:.5 A5 B5 D5:1 G5:.5 | F#5:.5 G5 A5 D5:1 F#5:.5 | G5:.5 F#5 E5 C#5:1 A#4:.5 | B4:1.5 r"""
UNDER_JIG = "D4:3 | C#4:1.5 E4 | F#4:3 | E4:1.5 B3 | D4:1.5 B3 | A3:1.5 F#4 | E4:1.5 F#4 | D4:3"
RIDE_CHORDS = "Bm | Bm | G | G | D | D | A | A | Bm | Bm | E/G# | E/G# | Em/G | F# | Bm | Bm"
RIDE = """B3:1 B3:.5 F#4:1.5 | ~:1.5 D4:.5 E4 F#4 | G4:1 F#4:.5 D4:1 E4:.5 | D4:1.5 B3 |
          D4:1 E4:.5 F#4:1.5 | A4:1.5 F#4:.5 E4 D4 | E4:3 | ~:1.5 C#4 |
          B3:1 B3:.5 F#4:1.5 | ~:1.5 D4:.5 E4 F#4 | G#4:1 F#4:.5 E4:1.5 | B4:3 |
          B4:1 G4:.5 E4:1.5 | F#4:1.5 A#4 | B4:3 | ~:1.5 r"""
AIR_CHORDS = "G | D | A | Bm | G | D | Em | F#"
AIR = "B4:3 | A4:1.5 F#4 | E4:1.5 A4 | F#4:3 | G4:1.5 B4 | D5:1.5 A4 | B4:1.5 G4 | F#4:3"
GALLOP = Figure("A.aaa. C.a.a.", level=-5)
HOOVES = Figure("A.a B.a | A.a Bba", last="ccb bAA", level=-5)
SNARE = Figure("A.aaa. A.a.a. | A.a.a. ~~~~A.", last="~")
HARP = Figure("acd edc")

# fmt: off
PIECE = Piece("game/battle-4", 168, meter=3, loop=True, hall=1.9, sections=[
    Section("Bm | Bm | A | Bm | Bm | Bm | G | A", (MP, MF), celli_short=GALLOP, harp=Figure(HARP.pattern, level=-3),
            basses=Bass(), strings=Pad(-9), toms=HOOVES),
    Section(JIG_CHORDS, MF, flute=Line(JIG), celli_short=GALLOP, harp=HARP, basses_short=Figure("Aa"), toms=HOOVES,
            shaker=Figure("B.a B.a")),
    Section(JIG_CHORDS, F, violins_short=Line(JIG, level=-2), flute=Line(JIG, level=-3),
            horns=Line(UNDER_JIG, level=-3), celli_short=GALLOP, basses=Bass(), toms=HOOVES, shaker=Figure("Baa Baa"),
            cymbal=SWELL),
    Section(RIDE_CHORDS, (MF, F), horns=Line(RIDE), violins_short=Figure("Dca Dca | Dca Bcd", level=-7),
            strings=Pad(-9), celli_short=GALLOP, basses=Bass(), snare=SNARE, bass_drum=Figure("A."), cymbal=CRASH),
    Section(AIR_CHORDS, (MP, MF), oboe=Line(AIR, level=-1), harp=HARP, strings=Pad(-6), basses=Bass(),
            timpani=Figure("a | .", last="~"), cymbal=SWELL),
    Section(RIDE_CHORDS, (FF, F), violins=Line(RIDE, 1, -2), trumpet=Line(RIDE, 0, -2),
            flute=Figure("acd cdc", level=-10), trombones=Chords("A-. A.a | A-- ..."), celli_short=GALLOP,
            basses=Bass(), toms=HOOVES, snare=SNARE, cymbal=CRASH),
])
# fmt: on
