"""Effects, radio chatter and music."""
