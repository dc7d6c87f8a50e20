"""The camera, the lights and the floor."""
import math

import bpy
import numpy as np
from mathutils import Matrix, Vector

FLOOR_REACH = 400
SUN_SPREAD = 0.1  # radians


class Stage:
    """Renders models and their shadow apart, which gives a cleaner shadow than Blender's catcher, in less time."""

    def __init__(self, size, light, floor, scratch_file):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        self._scene = scene = bpy.context.scene
        self._models = []
        self._ground_colour = light["ground"]
        scene.render.engine = "CYCLES"
        scene.render.film_transparent = True
        scene.render.resolution_x, scene.render.resolution_y = size
        scene.render.filepath = str(scratch_file)
        scene.render.image_settings.file_format, scene.render.image_settings.exr_codec = "OPEN_EXR", "NONE"
        scene.cycles.use_denoising = scene.cycles.caustics_reflective = scene.cycles.caustics_refractive = False
        scene.cycles.filter_width, scene.cycles.sample_clamp_indirect = 1.2, 2
        scene.cycles.adaptive_threshold, scene.cycles.adaptive_min_samples = 0.02, 8
        scene.camera = self._add(bpy.data.cameras.new("camera"))
        scene.camera.data.sensor_fit, scene.camera.data.clip_end = "HORIZONTAL", 2000
        self._add_sky(light["sky"])
        self._add_sun(light["to_sun"], light["sun"])
        self._lamps = [self._add_sun(*lamp) for lamp in light["lamps"]]
        self._add_floor(floor)

    def aim(self, view):
        camera = self._scene.camera
        camera.location = view["eye"]
        if "span" in view:
            camera.data.type, camera.data.ortho_scale = "ORTHO", view["span"]
            camera.rotation_euler = (math.radians(view["tilt"]), 0, 0)
        else:
            camera.data.lens = view["lens"]
            camera.rotation_euler = (camera.location - Vector(view["target"])).to_track_quat("Z", "Y").to_euler()

    def show(self, placed_meshes):
        for model in self._models:
            bpy.data.objects.remove(model)
        self._models = [self._add(mesh) for mesh, _ in placed_meshes]
        for model, (_, matrix) in zip(self._models, placed_meshes):
            model.matrix_world = Matrix(matrix)

    def render_models(self, samples):
        return self._render(samples, floor_only=False)

    def render_floor(self, samples):
        """A white floor under the sun and the sky, with the models unseen but casting shadows."""
        return self._render(samples, floor_only=True)

    def _render(self, samples, floor_only):
        self._scene.cycles.samples, self._scene.cycles.max_bounces = samples, 0 if floor_only else 2
        self._floor.visible_camera = floor_only
        self._floor_colour.default_value = (1, 1, 1, 1) if floor_only else (*self._ground_colour, 1)
        for model in self._models:
            model.visible_camera = not floor_only
        for lamp in self._lamps:
            lamp.hide_render = floor_only
        bpy.ops.render.render(write_still=True)
        image = bpy.data.images.load(self._scene.render.filepath)
        pixels = np.empty((image.size[1], image.size[0], 4), np.float32)
        image.pixels.foreach_get(pixels.ravel())
        bpy.data.images.remove(image)
        return pixels[::-1].astype(np.float16)

    def _add(self, data):
        thing = bpy.data.objects.new(data.name, data)
        self._scene.collection.objects.link(thing)
        return thing

    def _add_sky(self, colour):
        world = self._scene.world = bpy.data.worlds.new("sky")
        world.use_nodes = True
        world.node_tree.nodes["Background"].inputs[0].default_value = (*colour, 1)
        world.cycles.sampling_method = "NONE"

    def _add_sun(self, direction, colour):
        sun = self._add(bpy.data.lights.new("sun", "SUN"))
        sun.data.energy, sun.data.angle = max(colour), SUN_SPREAD
        sun.data.color = [channel / max(colour) for channel in colour]
        sun.data.cycles.use_multiple_importance_sampling = False
        sun.rotation_euler = Vector(direction).to_track_quat("Z", "Y").to_euler()
        return sun

    def _add_floor(self, height):
        mesh = bpy.data.meshes.new("floor")
        corners = [(x * FLOOR_REACH, y * FLOOR_REACH, height - 0.002) for x, y in ((1, 1), (-1, 1), (-1, -1), (1, -1))]
        mesh.from_pydata(corners, [], [range(4)])
        material = bpy.data.materials.new("floor")
        material.use_nodes = True
        tree = material.node_tree
        diffuse = tree.nodes.new("ShaderNodeBsdfDiffuse")
        tree.links.new(diffuse.outputs[0], tree.nodes["Material Output"].inputs[0])
        mesh.materials.append(material)
        self._floor, self._floor_colour = self._add(mesh), diffuse.inputs["Color"]
