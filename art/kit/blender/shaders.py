"""Turns the description of a material into shader nodes."""
import bpy


class Graph:
    """Builds nodes as expressions: every input is either a value or another node's output."""

    def __init__(self, tree):
        self._tree = tree
        self.position = self.node("TexCoord").outputs["Object"]

    def node(self, kind, inputs=None, **settings):
        node = self._tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(node, name, value)
        self.feed(node, inputs or {})
        return node

    def feed(self, node, inputs):
        for name, value in inputs.items():
            if isinstance(value, bpy.types.NodeSocket):
                self._tree.links.new(value, node.inputs[name])
            else:
                node.inputs[name].default_value = value

    def noise(self, size, stretch, seed, detail):
        scale = [1 / (size * factor) for factor in stretch]
        place = self.node("VectorMath", {0: self.position, 1: scale, 2: [seed * 7.3] * 3}, operation="MULTIPLY_ADD")
        return self.node("TexNoise", {"Vector": place.outputs[0], "Scale": 1, "Detail": detail}).outputs[0]

    def ramp(self, value, source, target):
        return self.node("MapRange", dict(enumerate((value, *source, *target)))).outputs[0]

    def mix(self, amount, below, above, blend="MIX"):
        return self.node("MixRGB", {0: amount, 1: below, 2: above}, blend_type=blend).outputs[0]


def build_material(paint):
    material = bpy.data.materials.new("paint")
    material.use_nodes = True
    material.cycles.use_transparent_shadow = paint["opacity"] < 1
    graph = Graph(material.node_tree)
    grime = graph.noise(paint["grime_size"], paint["stretch"], 0, 2) if paint["grime"] or paint["bump"] else 0.5
    colour = _weather(graph, _pattern(graph, paint), grime, paint)
    inputs = {"Base Color": colour, "Roughness": paint["roughness"], "Metallic": paint["metallic"],
              "Specular": 0.6 * (1.1 - paint["roughness"]), "Alpha": paint["opacity"]}
    if paint["glow"]:
        inputs.update({"Emission": colour, "Emission Strength": paint["glow"]})
        material.cycles.sample_as_light = paint["glow"] > 2
    if paint["bump"]:
        relief = {"Strength": paint["bump"], "Distance": paint["grime_size"] / 2, "Height": grime}
        inputs["Normal"] = graph.node("Bump", relief).outputs[0]
    graph.feed(material.node_tree.nodes["Principled BSDF"], inputs)
    return material


def _pattern(graph, paint):
    colour = paint["colour"]
    threshold, blur = 0.5 + (0.5 - paint["patch_cover"]) * 0.3, paint["patch_blur"]
    for seed, patch in enumerate(paint["patches"], 1):
        noise = graph.noise(paint["patch_size"], paint["stretch"], seed, 1.5)
        colour = graph.mix(graph.ramp(noise, (threshold - blur, threshold + blur), (0, 1)), colour, patch)
    return colour


def _weather(graph, colour, grime, paint):
    if paint["dust"]:
        height = graph.node("SeparateXYZ", {0: graph.position}).outputs["Z"]
        dust = graph.ramp(height, (0, paint["dust_height"]), (paint["dust"], 0))
        colour = graph.mix(dust, colour, paint["dust_colour"])
    if paint["grime"]:
        colour = graph.mix(graph.ramp(grime, (0.4, 0.7), (0, paint["grime"])), colour, (0.2, 0.16, 0.12, 1), "MULTIPLY")
    if paint["edge"]:
        worn = graph.ramp(graph.node("Attribute", attribute_name="worn").outputs["Fac"], (0, 1), (0, paint["edge"]))
        colour = graph.mix(worn, colour, graph.mix(1, colour, (0.3, 0.29, 0.26, 1), "SCREEN"))
    return colour
