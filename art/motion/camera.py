"""Shots of the body cameras, in the fighter's own space. Their vertical field of view is 40 degrees."""

from typing import Callable, NamedTuple

import numpy as np

from pose import Triple, smooth
from rotations import FORWARD, LEFT, UP, about, facing


class View(NamedTuple):
    target: Triple
    bearing: float  # degrees round the target from straight in front, towards the fighter's right
    distance: float
    height: float
    left: float = 0  # degrees by which the target sits left of the picture's centre, clear of the interface
    above: float = 0
    roll: float = 0

    def but(self, **changes):
        return self._replace(**changes)


class Shot(NamedTuple):
    camera: str
    views: list[tuple[float, View]]
    jolts: tuple[float, ...] = ()  # times of the impacts that shake it
    ease: Callable = smooth
    mirrored: bool = True  # filmed from the other side in a monster's mirrored clip


def film(shot, times, mirror=False):
    """The camera's places and turns. A mirrored shot keeps its subject on the same side of the picture."""
    marks = np.arange(len(shot.views))
    progress = np.interp(times, [time for time, _ in shot.views], marks)
    progress = np.floor(progress) + shot.ease(progress % 1)
    numbers = np.array([[*view.target, *view[1:]] for _, view in shot.views], float)
    x, y, z, bearing, distance, height, left, above, roll = (np.interp(progress, marks, row) for row in numbers.T)
    sign = -1 if mirror else 1
    target = np.stack([sign * x, y, z], axis=-1)
    bearing = np.radians(sign * bearing)
    eye = np.stack([target[:, 0] - distance * np.sin(bearing), height, z + distance * np.cos(bearing)], axis=-1)
    for jolt in shot.jolts:
        since = np.maximum(times - jolt, 0)
        above = above + 1.5 * np.exp(-6 * since) * np.sin(62 * since)
        left = left + 0.9 * np.exp(-6 * since) * np.sin(47 * since)
    return eye, facing(eye - target) @ about(UP, -left) @ about(LEFT, -above) @ about(FORWARD, sign * roll)
