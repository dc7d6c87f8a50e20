"""Joins a model's parts into one bevelled Blender mesh."""
import math

import bmesh
import bpy

BEVEL_ANGLE = math.radians(32)


def build_mesh(parts, materials):
    points, faces, slots, worn, sharp = [], [], [], [], set()
    for part in parts:
        solid, bevels = _solid(part)
        first, limit = len(points), math.radians(part["smooth"])
        points += [vertex.co[:] for vertex in solid.verts]
        faces += [[first + vertex.index for vertex in face.verts] for face in solid.faces]
        slots += [part["material"]] * len(solid.faces)
        worn += [float(face in bevels) for face in solid.faces]
        sharp.update(tuple(sorted(first + vertex.index for vertex in edge.verts))
                     for edge in solid.edges if edge.calc_face_angle(0) > limit)
        solid.free()

    mesh = bpy.data.meshes.new("model")
    mesh.from_pydata(points, [], faces)
    used = {slot: index for index, slot in enumerate(sorted(set(slots)))}
    for slot in used:
        mesh.materials.append(materials[slot])
    mesh.polygons.foreach_set("material_index", [used[slot] for slot in slots])
    mesh.polygons.foreach_set("use_smooth", [True] * len(faces))
    mesh.edges.foreach_set("use_edge_sharp", [edge.key in sharp for edge in mesh.edges])
    mesh.attributes.new("worn", "FLOAT", "FACE").data.foreach_set("value", worn)
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, math.pi
    return mesh


def _solid(part):
    """The part with its edges cut off, and the faces that the cuts made."""
    solid = bmesh.new()
    vertices = [solid.verts.new(point) for point in part["points"]]
    for face in part["faces"]:
        solid.faces.new([vertices[index] for index in face])
    bmesh.ops.recalc_face_normals(solid, faces=solid.faces)
    solid.normal_update()
    edges = [edge for edge in solid.edges if edge.calc_face_angle(0) > BEVEL_ANGLE] if part["bevel"] else []
    bevels = set()
    if edges:
        width = min(part["bevel"], 0.35 * min(edge.calc_length() for edge in solid.edges))
        bevels = set(bmesh.ops.bevel(solid, geom=edges, offset=width, affect="EDGES", profile=0.5)["faces"])
        solid.normal_update()
    solid.verts.index_update()
    return solid, bevels
