"""Lofts: cross-sections strung along a path. Bodies are lofts, and armour is laid on them.

A place on a loft is an angle in degrees (0 is its front, 90 its left or outer side) and a position `t` along it.
"""

from copy import copy

import numpy as np

from mesh import FRONT, X, Z, grid
from rigging import fixed, unit


def _interpolated(t, keys, rows):
    return np.stack([np.interp(t, keys, column) for column in np.transpose(rows)], axis=-1)


class Loft:
    def __init__(self, sections, path=None, front=FRONT, rig=fixed({"chest": 1}), squareness=2.0, prow=None):
        """A section is (t, half width, depth in front, depth behind, shift to the front); the last three are optional.

        `path` maps values of t to points, and by default t is the height. A squareness of 2 is an ellipse, 4 is
        nearly a box, and under 2 comes to an edge; `prow` is another squareness for the front half.
        """
        self.sections = np.array([self._filled(*section) for section in sections], float)
        path = path or {0: (0, 0, 0), 1: Z}
        keys, points = np.array(list(path), float), np.array(list(path.values()), float)
        # The path runs on straight past both ends, so that armour may overhang.
        before, after = ((points[i] - points[j]) / (keys[i] - keys[j]) for i, j in ((1, 0), (-1, -2)))
        self._keys = [keys[0] - 9, *keys, keys[-1] + 9]
        self._points = [points[0] - 9 * before, *points, points[-1] + 9 * after]
        self._front, self._squareness, self._prow = front, squareness, prow or squareness
        self._padding = {0: 0}
        self.rig = rig
        side = np.cross(before, front)
        self.flipped = side @ (X - 0.01 * FRONT) < 0

    @staticmethod
    def _filled(t, width, front=None, back=None, shift=0):
        front = width if front is None else front
        return t, width, front, front if back is None else back, shift

    def padded(self, padding):
        """The surface of armour that stands off this loft by {t: distance}. Its edges reach back to the loft."""
        outer = copy(self)
        outer._padding = padding
        return outer

    def padding(self, t):
        return np.interp(t, list(self._padding), list(self._padding.values()))

    def centre(self, t):
        return _interpolated(t, self._keys, self._points)

    def _surface(self, angle, t):
        along = unit(self.centre(t + 0.15) - self.centre(t - 0.15))
        side = unit(np.cross(along, self._front))
        ahead = np.cross(side, along)
        side = -side if self.flipped else side
        width, front, back, shift = np.moveaxis(_interpolated(t, self.sections[:, 0], self.sections[:, 1:]), -1, 0)
        sin, cos = np.sin(np.radians(angle)), np.cos(np.radians(angle))
        power = np.where(cos > 0, self._prow, self._squareness)
        reach = (np.abs(sin) ** power + np.abs(cos) ** power) ** (-1 / power)
        depth = reach * cos * np.where(cos > 0, front, back) + shift
        return self.centre(t) + side * (reach * sin * width)[..., None] + ahead * depth[..., None]

    def normal(self, angle, t):
        around = self._surface(angle + 6, t) - self._surface(angle - 6, t)
        along = self._surface(angle, t + 0.06) - self._surface(angle, t - 0.06)
        return unit(np.cross(around, along)) * (-1 if self.flipped else 1)

    def at(self, angle, t, lift=0.0):
        angle, t, lift = np.broadcast_arrays(angle, t, lift)
        return self._surface(angle, t) + self.normal(angle, t) * (lift + self.padding(t))[..., None]

    def skin(self, colour, sides=12, crease=75, span=(-99, 99)):
        """The loft itself. `colour` may be a function of the angle from the front (0 to 180) and t."""
        angles, ts = np.linspace(-180, 180, sides + 1), self.sections[:, 0]
        ts = ts[(ts >= span[0]) & (ts <= span[1])]
        if callable(colour):
            middles = np.abs(angles[1:] + angles[:-1]) / 2
            colour = [[colour(angle, t) for angle in middles] for t in (ts[1:] + ts[:-1]) / 2]
        return grid(self.at(angles, ts[:, None]), colour, crease, self.flipped).on(self.rig)


def rod(start, end, sections, front=FRONT, **options):
    """A straight loft on which t runs from 0 at `start` to 1 at `end`."""
    return Loft(sections, {0: start, 1: end}, front, **options)
