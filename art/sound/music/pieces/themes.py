"""The Road Guard's theme, in D minor. Its call, a repeated note and a rising fifth, is heard in nearly every piece."""

from ..notation import Figure

THEME_CHORDS = "Dm | Bb | F | C | Dm | G/B | Gm/Bb A | Dm"
THEME = """D4:1.5 D4:.5 A4:2 | Bb4:.75 A4:.25 G4:1 F4 D4 | F4:1.5 G4:.5 A4:1 C5 | G4:3 r:1 |
           D4:1.5 D4:.5 A4:2 | B4:.75 A4:.25 G4:1 D5:2 | D5:1 Bb4:.5 G4 A4:1 C#5 | D5:3 r:1"""
# Moves where the theme rests.
COUNTER = """F3:2 F3:.5 G3 A3:1 | D4:2 Bb3 | A3:2 C4:1 A3 | C4:1.5 D4:.5 E4:1 C4 |
             F4:2 F4:.5 E4 D4:1 | D4:2 G3:.5 A3 B3:1 | Bb3:1 D4 C#4 E4 | F4:1.5 E4:.5 D4:1 A3"""

# The song of home, which answers the theme and leads back to it.
HOME_CHORDS = "Bb | F/A | Gm | Dm | Bb | F/A | Eb | Asus4 A"
HOME = """D5:1.5 C5:.5 D5:1 F5 | C5:3 A4:1 | Bb4:1.5 A4:.5 Bb4:1 D5 | A4:3 F4:1 |
          D5:1.5 C5:.5 D5:1 F5 | A5:2 F5:1 C5 | G5:1.5 F5:.5 Eb5:1 Bb4 | D5:2 C#5"""

CRASH = Figure(".", first="A")
SWELL = Figure(".", last=".~", level=-9)
MARCH = Figure("A..a A.a. A.aa A.a. | A..a A.a. A.~~ A...", last="A.aa A.aa ~~~~ ~~~~")
