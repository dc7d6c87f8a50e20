"""Importing this package fills the catalogue."""
from terrain.models import boundaries, farm, highland, industry, military, plants, rocks, valley, wreckage
