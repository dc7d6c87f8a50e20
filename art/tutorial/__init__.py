"""The animated lessons of the tutorial, staged with the game's own baked pictures."""
