"""The particles' sprites. Each is two fields that the renderer cuts at a level: the shape, and its core."""

import subprocess

import numpy as np

CELL, COLUMNS = 192, 4
EDGE = 0.06  # the level at which a crisp shape is cut before it erodes

Y, X = np.mgrid[1:-1:CELL * 1j, -1:1:CELL * 1j]
RADIUS, ANGLE = np.hypot(X, Y), np.arctan2(Y, X)


def _crisp(depth, thickness, core_depth):
    """From the depth inside the shape, its greatest depth, and the depth inside its core."""
    return EDGE + depth / thickness * (1 - EDGE), 0.5 + core_depth / thickness * 0.8


def _distance_to_path(points, widths=0):
    """To the edge of a line through the points, whose half-width runs through `widths`."""
    widths = np.broadcast_to(widths, len(points))
    nearest = np.inf
    for (ax, ay), (bx, by), first, last in zip(points, points[1:], widths, widths[1:]):
        share = np.clip(((X - ax) * (bx - ax) + (Y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2), 0, 1)
        gap = np.hypot(X - ax - share * (bx - ax), Y - ay - share * (by - ay))
        nearest = np.minimum(nearest, gap - first - share * (last - first))
    return nearest


def _depth_in(corners):
    path = [*corners, corners[0]]
    inside = np.zeros(X.shape, bool)
    for (ax, ay), (bx, by) in zip(path, path[1:]):
        if ay != by:
            inside ^= ((ay > Y) != (by > Y)) & (X < ax + (Y - ay) * (bx - ax) / (by - ay))
    return _distance_to_path(path) * np.where(inside, 1, -1)


def _around(radii):
    angles = np.linspace(0, 2 * np.pi, len(radii), endpoint=False)
    return np.stack([np.cos(angles), np.sin(angles)], axis=1) * np.array(radii)[:, None]


def _waves(across, seed, counts):
    """Noise from about -1 to 1, which repeats from one side of the sprite to the other."""
    phases = np.random.default_rng(seed).uniform(0, 2 * np.pi, len(counts))
    return sum(np.sin(across * np.pi * count + phase) for count, phase in zip(counts, phases)) / len(counts) ** 0.75


def glow():
    fall = np.clip(1 - RADIUS / 0.98, 0, 1)
    return fall ** 2 * (3 - 2 * fall), fall ** 2.5 * 1.3


def orb():
    return _crisp(0.92 - RADIUS, 0.92, 0.7 - RADIUS)


def star():
    tips = (0.96, 0.55, 0.8, 0.5, 0.94, 0.62, 0.5, 0.9, 0.56, 0.84, 0.6)
    corners = _around([radius for tip in tips for radius in (tip, 0.24 + tip * 0.16)])
    return _crisp(_depth_in(corners), 0.36, _depth_in(corners * 0.7))


def glint():
    depth = np.maximum(*(_depth_in(_around(radii)) for radii in ((0.96, 0.15) * 2, (0.15, 0.96) * 2)))
    return _crisp(depth, 0.15, depth - 0.045)


def spark():
    depth = _depth_in([(0, 0.96), (0.85, 0.5), (0, -0.96), (-0.85, 0.5)])
    return _crisp(depth, 0.6, depth - 0.2)


def puff():
    """A cloud of round lobes, lit from above, which breaks up into crescents."""
    lobes = ((0, 0.44, 0.47), (-0.46, 0.22, 0.42), (0.5, 0.2, 0.42), (0.05, 0, 0.55), (-0.5, -0.28, 0.38),
             (0.46, -0.32, 0.38), (-0.04, -0.5, 0.4))
    depth, lit = np.full(X.shape, -1.0), np.full(X.shape, -1.0)
    for x, y, radius in lobes:
        lobe = radius - np.hypot(X - x, Y - y)
        lit = np.maximum(lit, radius * 0.82 - np.hypot(X - x * 0.9 - 0.04, Y - y * 0.72 - 0.2))
        depth = np.maximum(depth, lobe)
    bite = np.minimum(np.hypot(X + 0.15, Y + 0.3), np.hypot(X - 0.4, Y - 0.1) + 0.15) * 0.55 + 0.1
    return _crisp(np.minimum(depth, bite), 0.42, lit)


def rock():
    outline = [(-0.85, -0.2), (-0.5, 0.65), (0.3, 0.88), (0.88, 0.2), (0.6, -0.7), (-0.25, -0.85)]
    return _crisp(_depth_in(outline), 0.7,
                  _depth_in([(-0.62, 0), (-0.4, 0.55), (0.27, 0.75), (0.72, 0.2), (0.1, -0.2)]))


def flame():
    outline = np.array([(0.08, 0.97), (0.2, 0.5), (0.42, 0.12), (0.66, 0.46), (0.84, -0.1), (0.78, -0.5), (0.45, -0.84),
                        (0, -0.95), (-0.45, -0.84), (-0.78, -0.52), (-0.84, -0.2), (-0.72, 0.22), (-0.5, -0.02),
                        (-0.3, 0.5)])
    return _crisp(_depth_in(outline), 0.62, _depth_in(outline * (0.5, 0.62) - (0, 0.26)))


def blaze():
    """The spiky outline of an aura. It is a soft sprite: brightest at its edge, and thin within."""
    side = ((0.13, 0.56), (0.36, 0.78), (0.38, 0.32), (0.66, 0.52), (0.58, 0.02), (0.9, 0.18), (0.72, -0.3),
            (0.95, -0.22), (0.72, -0.66), (0.42, -0.95))
    depth = _depth_in([(0, 0.97), *side, *((-x, y - 0.07 * (y > -0.5)) for x, y in reversed(side))])
    inside = np.clip(depth / 0.02, 0, 1) * np.clip((Y + 0.95) / 0.3, 0, 1)
    return inside * (0.2 + 0.8 * np.clip(1.25 - depth / 0.2, 0, 1)), np.clip(1.3 - depth / 0.05, 0, 0.6)


def _bolt(trunk, branch):
    taper = 0.014 + 0.066 * np.sin(np.linspace(0, np.pi, len(trunk)))
    depth = -np.minimum(_distance_to_path(trunk, taper),
                        _distance_to_path(branch, np.linspace(0.05, 0.012, len(branch))))
    return _crisp(depth, 0.12, depth - 0.036)


def bolt():
    return _bolt([(0, 0.95), (-0.2, 0.6), (0.14, 0.48), (-0.16, 0.08), (0.24, -0.05), (-0.08, -0.48), (0.14, -0.56),
                  (0, -0.95)], [(-0.16, 0.08), (-0.42, -0.1), (-0.34, -0.3), (-0.6, -0.55)])


def arc():
    return _bolt([(-0.9, -0.3), (-0.74, 0.14), (-0.5, 0.06), (-0.32, 0.58), (-0.02, 0.32), (0.3, 0.66), (0.44, 0.2),
                  (0.72, 0.26), (0.9, -0.3)], [(0.44, 0.2), (0.26, -0.04), (0.4, -0.2), (0.2, -0.5)])


def band():
    """For rings and beams: it runs from side to side, and erodes into dashes."""
    depth = 0.9 - np.abs(Y)
    shape, core = _crisp(depth, 0.9, depth - 0.38)
    return np.minimum(shape, EDGE + (shape - EDGE) * (0.68 + 0.3 * _waves(X, 1, (3, 7, 11)))), core


def haze():
    """A soft band."""
    fall = np.clip(1 - np.abs(Y) / 0.98, 0, 1)
    return fall ** 2 * (3 - 2 * fall), fall ** 3


def swoosh():
    """A band that tapers to nothing at both ends, for rings that whirl."""
    depth = 0.9 * np.sin(np.clip((X + 1) / 1.3, 0, 1) ** 2 * np.pi) - np.abs(Y) - 0.02
    return _crisp(depth, 0.9, depth - 0.4)


def honeycomb():
    """A soft sprite: a veil with bright cell walls and a bright rim."""
    pitch = 0.36 * np.array([1, np.sqrt(3)])
    walls = np.inf
    for shift in (0, 0.5):
        x, y = (np.abs(((axis / step + shift + 0.5) % 1 - 0.5) * step) for axis, step in zip((X, Y), pitch))
        walls = np.minimum(walls, np.maximum(x, x / 2 + y * np.sqrt(3) / 2))
    lines = np.clip((walls - 0.156) / 0.016, 0, 1)
    return 0.26 + 0.4 * RADIUS ** 3 + 0.65 * lines, lines * 0.75


SPRITES = (glow, orb, star, glint, spark, puff, rock, flame, blaze, bolt, arc, band, haze, swoosh, honeycomb)


def save_sheet(path):
    """Returns the left, top, width and height of each sprite, as shares of the sheet."""
    side = CELL * COLUMNS
    sheet = np.zeros((side, side, 3))
    places = {}
    for index, sprite in enumerate(SPRITES):
        top, left = (CELL * place for place in divmod(index, COLUMNS))
        sheet[top:top + CELL, left:left + CELL, :2] = np.stack(sprite(), axis=-1)
        places[sprite.__name__] = [round(edge / side, 5) for edge in (left + 1, top + 1, CELL - 2, CELL - 2)]
    raw = np.round(np.clip(sheet, 0, 1) * 255).astype(np.uint8).tobytes()
    encode = ["convert", "-size", f"{side}x{side}", "-depth", "8", "rgb:-", "-strip", "-quality", "95", f"PNG24:{path}"]
    subprocess.run(encode, input=raw, check=True)
    return places
