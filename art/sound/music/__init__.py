"""Music: scores in a compact notation, proofread by program and played by FluidSynth."""
