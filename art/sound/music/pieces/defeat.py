"""Defeat: the call falls short of its fifth, over a bass that sinks step by step; a far trumpet answers."""

from ..notation import MF, MP, PP, Bass, Figure, Line, P, Pad, Piece, Section

CHORDS = "Dm | Am/C | Gm/Bb | Dm/A | Gm | Eb/G | Asus4 A | Dm"
LAMENT = """D4:1.5 D4:.5 F4:2 | E4:3 C4:1 | D4:1.5 D4:.5 G4:2 | F4:3 D4:1 |
            Bb4:.75 A4:.25 G4:1 D4 G4 | G4:1.5 F4:.5 Eb4:2 | D4:2 C#4 | D4:4"""
SIGH = "r:4 | r:2 A5 | Bb5:4 | A5:2 F5 | G5:4 | ~:2 Bb5 | A5:2 E5 | F5:4"

# fmt: off
PIECE = Piece("menu/defeat", 68, hall=3, sections=[
    Section(CHORDS, (MF, MP), horns=Line(LAMENT), violins=Line(SIGH, level=-6), strings=Pad(-6), basses=Bass(-5),
            bass_drum=Figure("A | ."), snare=Figure(".... ..~~ | A... a.a.", last="a", level=-10)),
    Section("Gm/D | Dm | Dm", (P, PP), pace=0.92, trumpet=Line("D4:1.5 D4:.5 Bb4:2 | A4:4 | ~:1 r:3"), choir=Pad(-5),
            basses=Bass(-5), harp=Figure(". | acde | a")),
])
# fmt: on
