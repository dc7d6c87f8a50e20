"""Modelling and rendering for everything that is drawn in three dimensions.

Models and materials are plain data, built in ordinary Python. Blender only renders them, in a process of its own.
"""
from kit.materials import Material, rgb
from kit.model import Model
from kit.render import Light, Render, Shot, View, photographs, sprite, sprites

__all__ = ["Light", "Material", "Model", "Render", "Shot", "View", "photographs", "rgb", "sprite", "sprites"]
