"""Runs inside Blender: renders FOLDER/job.json to FOLDER/passes.npz."""
import json
import sys
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parent))

from meshes import build_mesh
from shaders import build_material
from stage import Stage


def main(folder):
    job = json.loads((folder / "job.json").read_text())
    stage = Stage(job["size"], job["light"], job["floor"], folder / "pass.exr")
    materials = [build_material(material) for material in job["materials"]]
    meshes = [build_mesh(parts, materials) for parts in job["meshes"]]
    passes = []
    for frame in job["frames"]:
        stage.aim(frame["camera"])
        stage.show([(meshes[index], matrix) for index, matrix in frame["objects"]])
        passes.append(stage.render_models(job["samples"]))
        if job["shadowSamples"]:
            passes.append(stage.render_floor(job["shadowSamples"]))
    np.savez_compressed(folder / "passes.npz", *passes)


main(Path(sys.argv[-1]))
