"""Hands a scene to Blender and remembers the result, so that only scenes that changed are rendered again."""
import hashlib
import json
import os
import subprocess
import tempfile
from dataclasses import asdict
from pathlib import Path

import numpy as np

from kit.materials import rgb

SCRIPTS = Path(__file__).parent / "blender"
CACHE = Path(__file__).resolve().parents[2] / "build" / "art" / "renders"
THREADS = os.environ.get("ART_THREADS", str(len(os.sched_getaffinity(0))))


def describe(models):
    """The models as JSON values that share one list of materials."""
    materials = {}

    def describe_part(part):
        return {
            "points": (part.points.round(4) + 0.0).tolist(),
            "faces": [[int(i) for i in f] for f in part.faces],
            "material": materials.setdefault(part.material, len(materials)),
            "bevel": round(float(part.bevel), 4),
            "smooth": part.smooth,
        }

    meshes = [[describe_part(part) for part in model.parts] for model in models]
    return {"meshes": meshes, "materials": [_describe_material(material) for material in materials]}


def _describe_material(material):
    colour, dust, *patches = [(*rgb(c), 1) for c in (material.colour, material.dust_colour, *material.patches)]
    return {**asdict(material), "colour": colour, "dust_colour": dust, "patches": patches}


def run(job):
    """Renders each of the job's passes to rows of linear, premultiplied RGBA."""
    text = json.dumps(job, default=lambda array: array.tolist())
    scripts = b"".join(path.read_bytes() for path in sorted(SCRIPTS.glob("*.py")))
    result = CACHE / f"{hashlib.sha1(text.encode() + scripts).hexdigest()}.npz"
    if not result.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as folder:
            (Path(folder) / "job.json").write_text(text)
            _blender(folder)
            (Path(folder) / "passes.npz").rename(result)
    with np.load(result) as passes:
        return [passes[name].astype(np.float32) for name in passes.files]


def _blender(folder):
    command = [
        "nice",
        "-n",
        "5",
        "blender",
        "--background",
        "--factory-startup",
        "--threads",
        THREADS,
        "--python-exit-code",
        "1",
        "--python",
        str(SCRIPTS / "main.py"),
        "--",
        folder,
    ]
    # Blender takes its Python from the first one on the path, and only Debian's has numpy.
    done = subprocess.run(command, capture_output=True, text=True, env={**os.environ, "PATH": "/usr/bin:/bin"})
    if done.returncode:
        raise RuntimeError(f"Blender failed:\n{done.stdout[-2000:]}{done.stderr[-2000:]}")
