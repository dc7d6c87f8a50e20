"""The effects under the names that the game knows them by."""
import pickle

from effects import blast, markers, shots
from effects.explosions import EXPLOSIONS
from pipeline.formats import Animation

SIMULATION_SOURCES = ["effects/blast.py", "effects/volume.py", "effects/fire.py", "kit/film.py", "kit/projection.py"]
MUZZLE_FLASHES = {
    "muzzle-flash-01": [(0, 1, 0.15), (50, 0.4, 0.2), (-50, 0.4, 0.2)],
    "muzzle-flash-02": [(0, 0.95, 0.22)],
    "muzzle-flash-03": [(0, 1, 0.11), (22, 0.65, 0.13), (-24, 0.6, 0.13), (75, 0.28, 0.2), (-75, 0.28, 0.2)],
    "muzzle-flash-cannon": [(0, 1, 0.24), (72, 0.42, 0.3), (-72, 0.42, 0.3), (25, 0.6, 0.2), (-25, 0.6, 0.2)],
}


def _stills(sprites):
    return {name: Animation({0: [sprite]}) for name, sprite in sprites.items()}


def unit_signs():
    """What is drawn on top of a unit."""
    return {
        "healthbar-allies": markers.health_bar("#62e84e"),
        "healthbar-enemy": markers.health_bar("#ffe14a", "#ffe14a", "#ffa62e", "#ff5a3c"),
        **_stills(
            {
                "locking": markers.lock(markers.AMBER, 34, locked=False),
                "locked": markers.lock(markers.RED, 28, locked=True),
                "marker-infantry": markers.spot_marker(22, lift=13),
                "marker-vehicle": markers.spot_marker(48, lift=7),
            }
        ),
    }


def explosions(job):
    def simulate(name):
        def store(folder):
            (folder / "clip").write_bytes(pickle.dumps(blast.animate(EXPLOSIONS[name], job.seed(name))))

        return pickle.loads((job.step(name, SIMULATION_SOURCES, store, key=EXPLOSIONS[name]) / "clip").read_bytes())

    return dict(zip(EXPLOSIONS, job.map("explosion", simulate, EXPLOSIONS)))


def gunfire():
    flashes = {name: shots.muzzle_flash(seed, jets) for seed, (name, jets) in enumerate(MUZZLE_FLASHES.items())}
    return {
        "rocket-zone": markers.strike_zone(markers.RED),
        "hydra70-zone": markers.strike_zone(markers.AMBER),
        **_stills({"rocket32px": shots.rocket(), "bomb32px": shots.bomb(), "bullet": shots.tracer(), **flashes}),
    }


def game_regions():
    return {
        "basepoint": markers.warning_zone(),
        "circle-green": markers.range_circle(),
        "wave": markers.recon_wave(),
        "crack": markers.crater(),
        "shadow-soft": markers.soft_shadow(),
        **{name: shots.puff(*look, seed) for seed, (name, look) in enumerate(shots.PUFFS.items())},
    }
