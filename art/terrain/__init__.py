"""The two terrain settings: ground textures, road pieces and scenery."""
