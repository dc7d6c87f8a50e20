"""The things that icons are made of. Each is a figure about (0, 0) on a grid of 64 by 64, facing right."""
