"""The folders that the pipeline reads and writes."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
ASSETS = ROOT / "assets"
WORK = ROOT / "build" / "art"
SHEETS = WORK / "sheets"
