"""Before the battle, in A minor: a ticking pulse under fragments of the theme. It must leave room to think."""

from ..notation import MF, MP, PP, Bass, Figure, Line, P, Pad, Piece, Section
from .themes import COUNTER, THEME, THEME_CHORDS

WAITING_CHORDS = "Am | F/A | Am | Dm/A | F | C | Dm | Esus4 E"
WAITING = """A3:1.5 A3:.5 E4:2 | F4:3 r:1 | A3:1.5 A3:.5 E4:2 | D4:3 r:1 |
             C4:1.5 D4:.5 F4:1 A4 | G4:2 E4 | F4:1.5 E4:.5 D4:1 F4 | E4:4"""
PLAN_CHORDS = "Dm | Am | Bb | F | Dm | Am/C | Bdim | E"
PLAN = """A4:1 D5 F5:1.5 E5:.5 | E5:2 C5:1 A4 | Bb4:1 D5 F5:1.5 D5:.5 | C5:3 r:1 |
          A4:1 D5 F5:1.5 G5:.5 | A5:2 E5:1 C5 | D5:1.5 C5:.5 B4:1 D5 | B4:2 G#4"""
TICK = Figure("Aaca Aacd")
HEARTBEAT = Figure("A..a ....", level=-8)
FAR_SNARE = Figure(".... ..aa A... .... | .... ..~~ A..a A...", level=-9)

# fmt: off
PIECE = Piece("menu/prepare", 88, [
    Section("Am | Am", P, pizzicato=TICK, basses=Bass(), taiko=HEARTBEAT),
    Section(WAITING_CHORDS, MP, clarinet=Line(WAITING, level=-1), pizzicato=TICK, strings=Pad(-9), basses=Bass(),
            taiko=HEARTBEAT),
    Section(PLAN_CHORDS, (MP, MF), flute=Line(PLAN, level=-1), strings=Pad(), celli_short=Figure("Aaa Aaa Aa"),
            harp=Figure("a c d e- d c-", level=-8), basses=Bass(), snare=FAR_SNARE),
    Section(THEME_CHORDS, MP, shift=-5, horns=Line(THEME), violins=Line(COUNTER, 2, -7), pizzicato=TICK,
            strings=Pad(-10), basses=Bass(), taiko=HEARTBEAT, snare=FAR_SNARE),
    Section("F | Dm | Am", (P, PP), piano=Line("A4:1.5 A4:.5 F5:2 | A4:1.5 A4:.5 D5:2 | E5:4", level=-2),
            strings=Pad(-5), basses=Bass()),
])
# fmt: on
