"""What is laid on a loft: bevelled armour plates, flat inlays and crusts of rock.

An outline is a list of columns (angle, lowest t, highest t) in order of angle.
"""

import numpy as np

from colours import darker, lighter
from mesh import grid, join
from rigging import unit

_WIDEST_COLUMN = 31
_LONGEST_ROW = 0.2
_SPLAY = 0.016
_SHARP_RIDGE = 0.018


def about(angle, *half):
    """A symmetrical outline from its half, whose angles count from the middle."""
    return [(angle - a, low, high) for a, low, high in half[:0:-1]] + [(angle + a, low, high) for a, low, high in half]


def band(low, high):
    return [(-180, low, high), (180, low, high)]


def _columns(outline, widest=_WIDEST_COLUMN):
    outline = np.array(outline, float)
    columns = [outline[:1]]
    for first, second in zip(outline, outline[1:]):
        columns.append(np.linspace(first, second, int(np.ceil((second[0] - first[0]) / widest)) + 1)[1:])
    return np.concatenate(columns)


def _lengths(loft, columns):
    return np.linalg.norm(loft.at(columns[:, 0], columns[:, 2]) - loft.at(columns[:, 0], columns[:, 1]), axis=-1)


def _bordered(loft, columns, border):
    """Adds a column just inside each end, where the trim turns the corner."""

    def inside(end, neighbour):
        gap = np.linalg.norm(np.subtract(*(loft.at(angle, (low + high) / 2) for angle, low, high in (end, neighbour))))
        return end + (neighbour - end) * min(0.45, border / max(gap, 1e-6))

    return np.array([columns[0], inside(*columns[:2]), *columns[1:-1], inside(*columns[:-3:-1]), columns[-1]])


def _skirted(top, under, colours, ring, splay):
    """Surrounds a plate's points with the foot of its walls, which are dark and splayed to read as an ink line."""
    sides = (0, 0) if ring else (1, 1)
    feet = under.copy()
    for edge, inner in ((0, 1), (-1, -2)):
        feet[edge] += splay * unit(under[edge] - under[inner])
        feet[:, edge] += splay * unit(under[:, edge] - under[:, inner]) * sides[0]
    points = np.pad(feet, ((1, 1), sides, (0, 0)), "edge")
    walls = np.tile(darker(colours[len(colours) // 2, colours.shape[1] // 2], 0.55),
                    (len(points) - 1, points.shape[1] - 1, 1))
    face = np.s_[1:-1, :] if ring else np.s_[1:-1, 1:-1]
    points[face], walls[face] = top, colours
    inside = np.zeros(walls.shape[:2], bool)
    inside[face] = True
    return points, walls, inside


def plate(loft, outline, colour, trim=None, lift=0.035, bulge=0.0, ridge=0.0, pleat=0.0, border=0.035, lining=None,
          rows=None):
    """A plate with a bevelled border of `trim`. `bulge` domes it, `ridge` keels it and `pleat` gathers it.

    Its edges reach down to the loft, unless it has a `lining`: then it stands free, with an underside of that colour.
    """
    columns = _columns(outline)
    ring = columns[-1, 0] - columns[0, 0] >= 360
    if trim and not ring:
        columns = _bordered(loft, columns, border)
    angles, low, high = columns.T
    lengths = np.maximum(_lengths(loft, columns), 1e-6)
    rows = rows or max(2 if bulge else 1, min(4, round(lengths.max() / _LONGEST_ROW)))
    margin = np.minimum(border * 1.15 / lengths, 0.36) if trim else np.zeros(len(columns))
    shares = np.linspace(margin, 1 - margin, rows + 1)
    if trim:
        shares = np.vstack([0 * margin, shares, 0 * margin + 1])
    across = np.interp(angles, angles[[0, -1]], (-1, 1)) * (not ring)
    ts = low + (high - low) * shares
    heights = lift + bulge * np.sin(np.pi * shares) * (1 - across**4) + ridge * (1 - np.abs(across))
    heights += pleat * (1 - shares) * (np.arange(len(columns)) % 2)
    colours = np.tile(colour, (len(ts) - 1, len(angles) - 1, 1))
    if pleat:
        colours[:, 1::2] = darker(colour, 0.18)
    if trim:
        colours[[0, -1]] = trim
        heights[[0, -1]] -= lift * 0.35
        if not ring:
            colours[:, [0, -1]] = trim
    under = loft.at(angles, ts, heights - 0.035 if lining else -loft.padding(ts) - 0.015)
    points, colours, inside = _skirted(loft.at(angles, ts, heights), under, colours, ring, 0 if lining else _SPLAY)
    left = np.arange(inside.shape[1]) < inside.shape[1] / 2
    mesh = grid(points, colours, 180, loft.flipped, inside * (1 + left * (ridge > _SHARP_RIDGE)))
    if lining:
        mesh += grid(under[[0, *range(2, len(under) - 2), -1]] if trim else under, lining, 180, not loft.flipped)
    return mesh.on(loft.rig)


def inlay(loft, outline, colour, lift=0.014):
    """A flat marking: a stripe, an eye, a line of light."""
    columns = _columns(outline, 20)
    rows = int(np.ceil(_lengths(loft, columns).max() / 0.13))
    ts = np.linspace(columns[:, 1], columns[:, 2], rows + 1)
    return grid(loft.at(columns[:, 0], ts, lift), colour, 80, loft.flipped).on(loft.rig)


def stripe(loft, places, width, colour, lift=0.014):
    """A line through (angle, t) places, `width` degrees wide and pointed at both ends."""
    steps = np.linspace(0, len(places) - 1, 3 * len(places) - 2)
    angles, ts = (np.interp(steps, range(len(places)), values) for values in np.transpose(places))
    widths = np.full(len(steps), width / 2)
    widths[[0, -1]] = 0
    points = loft.at(np.stack([angles - widths, angles + widths], axis=1), ts[:, None], lift)
    return grid(points, colour, 80, loft.flipped != (ts[0] > ts[-1])).on(loft.rig)


def crust(loft, ts, count, colour, height, seam=0.1, seed=1):
    """Courses of uneven six-sided slabs between the given values of t. The loft shows through their seams."""
    random = np.random.default_rng(seed)
    step, course = 180 / count, np.gradient(ts)[:, None]
    zigzag = (np.add.outer(range(len(ts)), range(2 * count)) % 2 - 0.5) * 0.3
    angle_noise, t_noise = random.uniform(-1, 1, (2, len(ts), 2 * count))
    node_ts = np.array(ts)[:, None] + course * (zigzag + 0.14 * t_noise)
    slabs = []
    for row in range(len(ts) - 1):
        for first in range(1 - row % 2, 2 * count, 2):
            nodes = [(row, first + i) for i in (0, 1, 2)] + [(row + 1, first + i) for i in (2, 1, 0)] + [(row, first)]
            corners = np.array([(step * (c + 0.3 * angle_noise[r, c % (2 * count)]), node_ts[r, c % (2 * count)])
                                for r, c in nodes])
            middle, rise = corners[:-1].mean(axis=0), height * random.uniform(0.7, 1.4)
            rings = [loft.at(*(middle + (corners - middle) * size).T, lift)
                     for size, lift in ((1 - seam, 0.0), (0.68, rise), (0, rise * 1.15))]
            shade = random.choice([darker, lighter])(colour, random.uniform(0, 0.1))
            slabs.append(grid(rings, shade, 40, loft.flipped, [[0], [1]]))
    return join(slabs).on(loft.rig)
