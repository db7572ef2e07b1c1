"""The head-and-shoulders portrait of every model."""

import math

from cast import CAST
from studio import picture, publish, run, shoot

_SIDE = 256
_DISTANCE = 6
# Ink lines thin in a close-up, so a portrait is the middle of a picture this many times as wide.
_SURROUND = 3
# Where the picture's middle is (to the right, and up) and how much of the world its height takes in.
_GUARDIAN = (0.0, 3.8, 1.5)
_FRAMING = {
    "Dovrak": (0.04, 3.7, 1.42),
    "Oltrem": (0.0, 3.8, 1.6),
    "Pyrrin": (0.02, 3.9, 1.55),
    "Hallex": (0.28, 3.86, 1.95),
    "Fenrow": (0.32, 3.66, 1.8),
    "Ombrith": (0.2, 3.78, 1.6),
    "Savrin": (0.3, 3.98, 1.8),
    "Grulm": (0.2, 3.84, 1.65),
    "Elvast": (0.1, 3.94, 1.7),
}


def export(scratch):
    pictures = []
    for identifier, model in CAST.items():
        x, y, height = _FRAMING.get(model.name, _GUARDIAN)
        fov = math.degrees(2 * math.atan(height * _SURROUND / 2 / _DISTANCE))
        eye = (x, y + 0.1, _DISTANCE)
        size = (_SIDE * _SURROUND, _SIDE * _SURROUND)
        pictures.append(picture(scratch / f"{identifier}.png", identifier, size, eye, (x, y, 0), fov, turn=32))
    shoot(pictures)
    for identifier in CAST:
        bust = scratch / f"{identifier}.png"
        run("mogrify", "-gravity", "center", "-crop", f"{_SIDE}x{_SIDE}+0+0", "+repage", bust)
        publish(bust, f"assets/portraits/{identifier}.png", 128)
