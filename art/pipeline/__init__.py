"""What every maker of pictures and sounds shares: targets, caching, atlases, library sets and contact sheets.

This file imports nothing, so that scripts inside Blender can use single modules without the others' libraries.
"""
