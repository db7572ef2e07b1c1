"""Outlines and placement. A ring is a loop of points that runs anticlockwise seen from above."""

import numpy as np

UP = np.array([0.0, 1.0, 0.0])


def unit(vector):
    vector = np.asarray(vector, dtype=float)
    return vector / (np.linalg.norm(vector) or 1)


def at(bearing, distance, height=0.0):
    """A point by its bearing in degrees: 0 lies behind the fighters (-Z) and 90 behind the enemy (+X)."""
    angle = np.radians(bearing)
    return np.array([np.sin(angle) * distance, height, -np.cos(angle) * distance])


def bearing_of(point):
    return np.degrees(np.arctan2(point[0], -point[2]))


def turned(points, bearing):
    """Points turned about the vertical, so that what lay at bearing 0 lies at this one."""
    return np.asarray(points, dtype=float) @ np.array([at(bearing + 90, 1), UP, at(bearing + 180, 1)])


def circle(centre, radius, sides, height=0.0, bearing=0.0):
    """A ring; the radius may be given for each corner."""
    spokes = np.array([at(bearing - 360 * corner / sides, 1) for corner in range(sides)])
    return centre + spokes * np.reshape(radius, (-1, 1)) + UP * height


def rectangle(centre, width, depth, height=0.0, bearing=0.0):
    corners = np.array([(-1, 0, 1), (1, 0, 1), (1, 0, -1), (-1, 0, -1)]) * (width / 2, 0, depth / 2)
    return centre + turned(corners, bearing) + UP * height


def lathe(centre, profile, sides, bearing=0.0):
    """The rings of a profile of (radius, height) pairs."""
    return [circle(centre, radius, sides, height, bearing) for radius, height in profile]


def tube(path, radii, sides=4):
    """The rings of a tube along a path."""
    path = np.asarray(path, dtype=float)
    rings = []
    reference = unit(np.cross(path[-1] - path[0], (0.01, 1, 0.02)))
    for point, tangent, radius in zip(path, np.gradient(path, axis=0), np.broadcast_to(radii, len(path))):
        along = unit(tangent)
        across = unit(reference - along * (reference @ along))
        rings.append(point + circle(0, radius, sides, bearing=45) @ np.array([across, along, np.cross(across, along)]))
    return rings


def ground_hull(points):
    """The convex ring round points that lie on the ground."""
    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) > 1 and np.cross(chain[-1] - chain[-2], point - chain[-2])[1] <= 1e-6:
                chain.pop()
            chain.append(point)
        return chain[:-1]

    ordered = sorted(points, key=lambda point: (point[0], point[2]))
    return np.array(half(ordered) + half(ordered[::-1]))


def scatter(rng, count, nearest, furthest):
    """Places all round, evenly spread in bearing, that leave the fighters' strip free."""
    for index in range(count):
        place = at(360 * (index + rng.random()) / count, rng.uniform(nearest, furthest))
        if abs(place[0]) > 8.6 or abs(place[2]) > 2.6:
            yield place
