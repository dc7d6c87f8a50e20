"""Fifth battle, in F sharp minor: a pursuit for synthesiser, guitar and drum kit, with the orchestra on top."""

from ..notation import FF, MF, MP, Chords, F, Figure, Line, Pad, Piece, Section
from .themes import COUNTER, CRASH, SWELL, THEME, THEME_CHORDS

HOOK_CHORDS = "F#m | F#m | D | E | F#m | F#m | G | C#"
HOOK = """F#4:.75 F#4 C#5:1.5 B4:.5 A4 | C#5:1.5 A4:.5 F#4:1 r | F#4:.75 F#4 D5:1.5 C#5:.5 A4 | B4:1.5 G#4:.5 E4:1 r |
          F#4:.75 F#4 C#5:1.5 B4:.5 A4 | C#5:1.5 E5:.5 F#5:2 | D5:.75 B4 G4:1.5 B4:.5 D5 | C#5:2 G#4:1 E#4"""
FLIGHT_CHORDS = "Bm | D | A | E | Bm | D | C#sus4 | C#"
FLIGHT = """F#5:3 D5:1 | A5:3 F#5:1 | E5:1.5 C#5 E5:1 | G#5:2 B5 |
            B5:3 F#5:1 | A5:1.5 F#5 A5:1 | G#5:2 F#5 | E#5:2 G#5"""
FLARE_CHORDS = "F#m | D/F# | Bm | F#m | D | Bm | G | C#"
FLARE = "F#5:1.5 F#5:.5 C#6:2 | D6:4 | B5:2 F#5 | A5:4 | F#5:1.5 F#5:.5 D6:2 | B5:4 | D6:2 B5 | G#5:4"
SEQUENCE = Figure("Aad Aad Ad", level=-5)
CHUG = Figure("A.aa a.A. aaA. a.c.", level=-7)
BEAT = Figure("A..a B... a.a. B... | A..a B... ..a. B..b", last="A..a B... B.bb BbBB", level=-4)
HATS = Figure("Aa Aa Aa Ab")
SPARKS = Figure("Dca Dca Ec Dca Dca Bc", level=-7)

# fmt: off
PIECE = Piece("game/battle-5", 150, loop=True, hall=1.6, sections=[
    Section(HOOK_CHORDS, MF, synth_bass=SEQUENCE, muted_guitar=Figure(CHUG.pattern, level=-4), tremolo=Pad(-8),
            hi_hat=HATS, kit=Figure("A.a.", last=BEAT.last), brass=Chords(". | . | . | .... A..A")),
    Section(HOOK_CHORDS, MF, brass=Line(HOOK, level=-1), synth_bass=SEQUENCE, muted_guitar=CHUG, strings=Pad(-10),
            kit=BEAT, hi_hat=HATS),
    Section(FLIGHT_CHORDS, F, violins=Line(FLIGHT), horns=Chords("A-- A-- A-"), synth_bass=SEQUENCE, muted_guitar=CHUG,
            kit=BEAT, hi_hat=HATS, cymbal=CRASH),
    Section(FLARE_CHORDS, (MP, F), synth_bass=Figure("A-.a ..a."), marimba=SPARKS, piano=Line(FLARE), strings=Pad(-7),
            toms=Figure("A..a ..b. | A..a .bcc", last="ccbb ccbb bbaa AAAA"), cymbal=SWELL),
    Section(THEME_CHORDS, (F, FF), shift=-8, horns=Line(THEME, 0, -2), trumpet=Line(THEME, 1, -2),
            celli=Line(COUNTER, level=-6), violins_short=SPARKS, synth_bass=SEQUENCE, kit=BEAT, hi_hat=HATS,
            cymbal=CRASH),
    Section(HOOK_CHORDS, F, brass=Line(HOOK, 0, -2), violins=Line(HOOK, 0, -3), choir=Pad(), synth_bass=SEQUENCE,
            muted_guitar=CHUG, kit=BEAT, hi_hat=HATS, cymbal=CRASH),
])
# fmt: on
