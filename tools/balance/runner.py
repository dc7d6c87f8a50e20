"""Plays battles through roadhold-sim."""
import json
import subprocess
from pathlib import Path
from statistics import mean

ROOT = Path(__file__).resolve().parents[2]
PROGRAM = ROOT / "build/release/bin/roadhold-sim"
RECRUIT, HARDENED, VETERAN = DIFFICULTIES = 1, 2, 3
DIFFICULTY_NAMES = {RECRUIT: "Recruit", HARDENED: "Hardened", VETERAN: "Veteran"}


def level_ids(folder):
    return [entry["id"] for entry in json.loads((ROOT / "assets" / folder / "leveldescriptor.json").read_text())["levels"]]


STORY, SURVIVAL = level_ids("levels"), level_ids("levels-addon")


def simulate(level, **options):
    words = [f"--{name}" if value is True else f"--{name}={value}" for name, value in options.items()]
    output = subprocess.run([PROGRAM, "--level", level, *words], check=True, stdout=subprocess.PIPE, text=True).stdout
    return [json.loads(line) for line in output.splitlines()]


class Series:
    """The battles of one player on one level, over a run of seeds."""

    def __init__(self, level, player, difficulty, seed, runs):
        self.battles = simulate(level, player=player, difficulty=difficulty, seed=seed, runs=runs)
        self.wins = [battle for battle in self.battles if battle["result"] == "win"]
        self.win_share = len(self.wins) / runs
        self.three_star_share = sum(battle["stars"] == 3 for battle in self.wins) / runs
        self.lives = mean(battle["lives"] for battle in self.battles)
        self.stars = mean(battle["stars"] for battle in self.battles)
