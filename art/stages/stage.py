"""What every stage is built with. Scenery never moves, so its light and shadows are baked into vertex colours."""

import numpy as np

from model import Layer, normal_of
from paint import mix, rgba, smoothstep
from shapes import UP, at, circle, ground_hull, lathe, rectangle, tube, unit

SUN = unit((0.4, 0.8, 0.5))
# Walls are shaded by a lower sun from further round, which tells a block's two visible sides apart.
MODELLING_LIGHT = unit((0.5, 0.62, 0.55))
MARKING_HEIGHT, SHADOW_HEIGHT = 0.003, 0.008
GROUND_RADII = (360, 200, 130, 85, 58, 40, 29, 22, 17, 13, 10, 7, 4, 0)


def ground(texture, tile, tint):
    """A floor out to the haze. The texture repeats every `tile` units; `tint` colours it by position."""
    layer = Layer("Ground", texture)
    points = np.array([[*ring, ring[0]] for ring in lathe(0, [(radius, 0) for radius in GROUND_RADII], 24)])
    layer.sheet(points, tint(points[..., 0], points[..., 2]), points[..., ::2] / tile)
    return layer


class Stage:
    def __init__(self, seed, light, shade, shadow=None, sun=SUN):
        self.rng = np.random.default_rng(seed)
        self.light, self.shade, self.shadow, self.sun = light, shade, shadow, sun
        self.scenery = Layer("Scenery")
        self.shadows = Layer("Shadows", blended=True)

    def pick(self, options):
        return options[self.rng.integers(len(options))]

    def shaded(self, points, colour):
        """The colour of a face under this stage's light. Glowing colours (alpha under 1) are left alone."""
        colour = rgba(colour)
        if colour[3] < 1:
            return colour
        return colour * mix(self.shade, self.light, smoothstep(-0.25, 0.68, normal_of(points) @ MODELLING_LIGHT))

    def face(self, points, colour, layer=None, uvs=(0, 0), foot=0.0):
        """A shaded face, darkened by `foot` where it meets the ground."""
        points = np.asarray(points)
        colours = self.shaded(points, colour)
        colours = mix(colours, colours * rgba(self.shade), foot * (points[:, 1] < 0.01))
        (layer or self.scenery).face(points, colours, uvs)

    def solid(self, rings, colours, top=None, shadow=True):
        """A faceted body through rings, with one colour or a list of one for each band, closed at the last ring."""
        colours = colours if isinstance(colours, list) else [colours] * (len(rings) - 1)
        for lower, upper, colour in zip(rings, rings[1:], colours):
            for corner in range(len(lower)):
                self.face([lower[corner - 1], lower[corner], upper[corner], upper[corner - 1]], colour, foot=0.5)
        self.face(rings[-1], colours[-1] if top is None else top)
        if shadow:
            self.cast_shadow(np.concatenate(rings))

    def box(self, centre, width, depth, height, colour, bearing=0.0, **options):
        self.solid([rectangle(centre, width, depth, y, bearing) for y in (0, height)], colour, **options)

    def strut(self, start, end, radius, colour):
        self.solid(tube([start, end], radius, 3), colour, shadow=False)

    def cast_shadow(self, points):
        outline = ground_hull(points - points[:, 1:2] * self.sun / self.sun[1])
        if len(outline) > 2:
            self.shadows.face(outline + UP * SHADOW_HEIGHT, self.shadow)

    def marking(self, ring, colour, level=1):
        """Paint on the ground; a higher level lies over a lower one."""
        self.scenery.face(ring + UP * MARKING_HEIGHT * level, colour)

    def rock(self, place, size, colour, top=None):
        outline = size * self.rng.uniform(0.7, 1.2, 5)
        rings = lathe(place, [(outline, 0), (outline * 0.62, size * 0.7)], 5, self.rng.uniform(0, 360))
        rings[1][:, 1] += (rings[1][:, 0] - place[0]) * self.rng.uniform(-0.4, 0.4)
        self.solid(rings, colour, top)

    def rounded(self, rings, colour):
        """A smooth body, such as foliage: shaded by corner, and lighter towards its top."""
        points = np.array([[*ring, ring[0]] for ring in rings])
        outward = points - np.mean(rings, axis=(0, 1))
        facing = outward @ MODELLING_LIGHT / np.linalg.norm(outward, axis=-1)
        self.scenery.sheet(points, rgba(colour) * mix(self.shade, self.light, smoothstep(-0.5, 0.8, facing)))

    def tree(self, place, height, colour, sides=5):
        crown = [(0.2, 0), (0.44, 0.36), (0.33, 0.76), (0, 0.95)] if sides > 4 else [(0.2, 0), (0.45, 0.5), (0, 0.95)]
        self.rounded(lathe(place, np.array(crown) * height, sides, self.rng.uniform(0, 360)), colour)
        if np.linalg.norm(place) < 16:
            shade = place - self.sun / self.sun[1] * (1, 0, 1) * height * 0.4
            self.shadows.face(circle(shade, height * 0.45, 5, SHADOW_HEIGHT), self.shadow)

    def mountains(self, count, distance, height, colours, bearings=(0, 360)):
        """A range between two bearings; `colours` are those of the foot and of the peak."""
        for index in range(count):
            bearing = np.interp(index + self.rng.uniform(0, 0.7), (0, count), bearings)
            place = at(bearing, distance * self.rng.uniform(0.9, 1.15))
            peak = height * self.rng.uniform(0.55, 1.15)
            outline = peak * self.rng.uniform(1.7, 3.0, 9)
            rings = lathe(place, [(outline, 0), (outline * 0.3, peak * 0.68), (0, peak)], 9, index * 50)
            rings[1][:, 1] += peak * self.rng.uniform(-0.1, 0.1, 9)
            self.solid(rings, list(colours), shadow=False)
