"""Free-standing shapes: horns, blades, feathers, flames, gems and membranes."""

import numpy as np

from colours import darker
from mesh import FRONT, X, Z, grid, join
from rigging import unit

_SHARPENED = np.array([(1, 0), (0.6, 1), (-0.6, 1), (-1, 0), (-0.6, -1), (0.6, -1), (1, 0)])


def _polygon(sides):
    angles = np.linspace(0, 2 * np.pi, sides + 1)
    return np.stack([np.cos(angles), np.sin(angles)], axis=1)


def _spline(points, steps):
    """A Catmull-Rom curve through the points."""
    points = np.array(points, float)
    padded = np.vstack([2 * points[0] - points[1], points, 2 * points[-1] - points[-2]])
    places = np.linspace(0, len(points) - 1, steps + 1)
    index = np.minimum(places.astype(int), len(points) - 2)
    t = (places - index)[:, None]
    a, b, c, d = (padded[index + offset] for offset in range(4))
    return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2


def _swept(points, radii, section, facing, steps):
    """Rings of a section along a curve. The section's second axis starts towards `facing` and does not twist."""
    path = _spline(points, steps)
    radii = np.interp(np.linspace(0, 1, steps + 1), np.linspace(0, 1, len(radii)), radii)
    rings = []
    for centre, along, radius in zip(path, unit(np.gradient(path, axis=0)), radii):
        across = unit(np.cross(facing, along))
        facing = np.cross(along, across)
        rings.append(centre + radius * (np.outer(section[:, 0], across) + np.outer(section[:, 1], facing)))
    return np.array(rings)


def _banded(colours, steps):
    """One colour, or a list of them spread from root to tip, as a colour for each step."""
    colours = np.reshape(colours, (-1, 4))
    return colours[((np.arange(steps) + 0.5) * len(colours) / steps).astype(int), None]


def horn(points, radii, colours, sides=6, steps=None):
    """A round sweep through the points. A single radius tapers to a point."""
    steps = steps or 3 * len(points) - 3
    radii = np.multiply(radii, (1, 0.85, 0.55, 0)) if np.isscalar(radii) else radii
    return grid(_swept(points, radii, _polygon(sides), (0.9, 0.31, 0.2), steps), _banded(colours, steps), 180)


def spike(root, point, radius, colour, sides=4):
    return horn([root, point], (radius, 0), colour, sides, 1)


def blade(points, widths, colours, facing=FRONT, edge=None, thickness=0.3, steps=None):
    """A flat sweep with a rib down its middle or, given an `edge` colour, with sharpened edges."""
    steps = steps or 2 * len(points) - 2
    section = _polygon(4) if edge is None else _SHARPENED
    colours = np.repeat(_banded(colours, steps), len(section) - 1, axis=1)
    if edge:
        colours[:, [0, 2, 3, 5]] = edge
    rings = _swept(points, widths, section * (1, thickness), facing, steps)
    return grid(rings, colours, 80, groups=np.arange(len(section) - 1) // (3 if edge else 1))


def feather(root, point, width, colours, facing=FRONT, curl=(0, 0, 0), thickness=0.3, edge=None):
    middle = np.add(root, point) / 2 + curl
    widths = np.multiply(width, (0.5, 1, 0.98, 0.66, 0))
    return blade([root, middle, point], widths, colours, facing, edge, thickness, 4)


def shard(root, point, width, colours, facing=FRONT, thickness=0.35, edge=None):
    """A crystal, pointed at both ends and widest near its root."""
    return blade([root, point], np.multiply(width, (0, 1, 0.62, 0)), colours, facing, edge, thickness, 3)


def flame(root, point, width, colours, facing=FRONT):
    """A wavering tongue of fire with a hot heart."""
    line = np.linspace(root, point, 5)
    sway = np.outer((0, 0.3, -0.25, 0.35, -0.3), unit(np.cross(facing, line[-1] - line[0]))) * width
    return blade(line + sway, np.multiply(width, (0.4, 1, 0.8, 0.36, 0)), colours.hot, facing, colours.glow, 0.3, 8)


def arc(centre, radius, start, end, count=9, across=X, up=Z):
    """Points of a circle, with angles in degrees from `up` towards `across`."""
    angles = np.radians(np.linspace(start, end, count))
    return np.add(centre, radius * (np.outer(np.sin(angles), across) + np.outer(np.cos(angles), up)))


def turning(centre, axis, profile, colours, sides=10, stretch=1.0):
    """A shape turned on a lathe, from (radius, height) pairs with a colour for each step between them."""
    axis = unit(axis)
    up = unit(np.cross(axis, np.cross(Z if abs(axis[2]) < 0.95 else FRONT, axis)))
    circle = _polygon(sides) @ np.array([-up * stretch, np.cross(up, axis)])
    rings = [centre + radius * circle + height * axis for radius, height in profile]
    return grid(rings, _banded(colours, len(profile) - 1), 48)


def gem(centre, axis, radius, colour, setting, sides=8, stretch=1.0):
    """A cut stone in a raised setting."""
    profile = np.multiply(radius, [(1.55, -0.7), (1.32, 0.25), (1, 0.25), (0.6, 0.65), (0, 0.8)])
    return turning(centre, axis, profile, [setting, setting, colour, colour], sides, stretch)


def stud(centre, axis, radius, colour, sides=5):
    return turning(centre, axis, [(radius, -0.3 * radius), (0, radius)], colour, sides)


def membrane(root, first, second, colour, hem, sag=0.22):
    """Skin stretched between two fingers that spread from `root`, with a scalloped hem."""
    rim = np.linspace(first, second, 5)
    rim += (root - rim) * sag * np.sin(np.linspace(0, np.pi, 5))[:, None]
    sheet = np.array([root + (rim - root) * share for share in (0, 0.55, 0.9, 1)])
    swell = unit(np.cross(np.subtract(second, root), np.subtract(first, root))) * np.array([1, 1, 1, 0])[:, None, None]
    colours = _banded([darker(colour, 0.2), colour, hem], 3)
    return join(grid(sheet + 0.02 * swell, colours), grid(sheet - 0.02 * swell, colours, flip=True))
