"""The head-and-shoulders portrait of every model."""

import math

from cast import CAST
from studio import picture, publish, shoot

_DISTANCE = 6
# Where the picture's middle is (to the right, and up) and how much of the world its height takes in.
_GUARDIAN = (0.02, 3.82, 1.42)
_FRAMING = {
    "Dovrak": (0.04, 3.7, 1.42),
    "Oltrem": (0.0, 3.8, 1.6),
    "Pyrrin": (0.02, 3.9, 1.55),
    "Hallex": (0.28, 3.86, 1.95),
    "Fenrow": (0.32, 3.66, 1.8),
    "Ombrith": (0.16, 3.72, 1.6),
    "Savrin": (0.3, 3.98, 1.8),
    "Grulm": (0.2, 3.84, 1.65),
    "Elvast": (0.1, 3.94, 1.7),
}


def export(scratch):
    pictures = []
    for identifier, model in CAST.items():
        x, y, height = _FRAMING.get(model.name, _GUARDIAN)
        fov = math.degrees(2 * math.atan(height / 2 / _DISTANCE))
        eye = (x, y - 0.25, _DISTANCE)
        pictures.append(picture(scratch / f"{identifier}.png", identifier, (256, 256), eye, (x, y, 0), fov, turn=32))
    shoot(pictures)
    for identifier in CAST:
        publish(scratch / f"{identifier}.png", f"assets/portraits/{identifier}.png", 80)
