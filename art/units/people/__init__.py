"""Jointed figures, what they wear and what they carry. They are modelled 1.8 tall, facing along x."""
