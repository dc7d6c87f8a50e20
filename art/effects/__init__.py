"""Explosions, shots, flashes, smoke and markers. Lengths are stage points unless they say otherwise."""
