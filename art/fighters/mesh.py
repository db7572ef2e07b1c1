"""Coloured, skinned triangles, and the ways to place and join them."""

from dataclasses import dataclass, replace

import numpy as np

from rigging import OPPOSITE, fixed, unit

X, Y, Z = np.eye(3)
FRONT = -Y
ORIGIN = (0, 0, 0)


@dataclass(frozen=True)
class Mesh:
    """Points, normals and weights are held for each corner of each triangle; colours for each triangle."""

    points: np.ndarray
    normals: np.ndarray
    colours: np.ndarray
    weights: np.ndarray

    def __add__(self, other):
        return join([self, other])

    def on(self, rig):
        """Skinned by a rig, or fixed to the bone of that name."""
        rig = fixed({rig: 1}) if isinstance(rig, str) else rig
        return replace(self, weights=rig(self.points.reshape(-1, 3)).reshape(len(self.points), 3, -1))

    def transformed(self, matrix, about=ORIGIN):
        corners = [0, 1, 2] if np.linalg.det(matrix) > 0 else [0, 2, 1]
        points = (self.points - about) @ matrix.T + about
        normals = unit(self.normals @ np.linalg.inv(matrix))
        return Mesh(points[:, corners], normals[:, corners], self.colours, self.weights[:, corners])

    def moved(self, offset):
        return replace(self, points=self.points + offset)

    def scaled(self, factors, about=ORIGIN):
        return self.transformed(np.eye(3) * factors, about)

    def turned(self, axis, degrees, about=ORIGIN):
        cross, angle = np.cross(np.eye(3), unit(axis)), np.radians(degrees)
        return self.transformed(np.eye(3) + np.sin(angle) * cross + (1 - np.cos(angle)) * cross @ cross, about)

    def mirrored(self):
        """The same part on the other side of the body, on that side's bones."""
        return replace(self, weights=self.weights[..., OPPOSITE]).scaled((-1, 1, 1))

    def only(self, chosen):
        return Mesh(self.points[chosen], self.normals[chosen], self.colours[chosen], self.weights[chosen])


def join(*parts):
    """One mesh from meshes and from any nesting of lists or generators of them."""
    meshes = [part if isinstance(part, Mesh) else join(*part) for part in parts]
    return Mesh(*(np.concatenate(arrays) for arrays in zip(*(vars(mesh).values() for mesh in meshes))))


def pair(*parts):
    """Parts of the left side, together with their mirror image."""
    left = join(*parts)
    return left + left.mirrored()


def _smooth_normals(corners, faces, crease, groups):
    _, vertex = np.unique(np.round(corners.reshape(-1, 3), 5) + 0.0, axis=0, return_inverse=True)
    vertex = vertex.reshape(-1)
    forward, backward = (unit(np.roll(corners, step, axis=1) - corners) for step in (1, -1))
    angles = np.arccos(np.clip((forward * backward).sum(axis=-1), -1, 1)).reshape(-1)
    own, other = np.nonzero(vertex[:, None] == vertex)
    smooth = (faces[own // 3] * faces[other // 3]).sum(axis=-1) > np.cos(np.radians(crease))
    smooth &= groups[own // 3] == groups[other // 3]
    normals = np.zeros((len(vertex), 3))
    np.add.at(normals, own[smooth], faces[other[smooth] // 3] * angles[other[smooth], None])
    return unit(normals).reshape(-1, 3, 3)


def grid(points, colours, crease=60, flip=False, groups=0):
    """A sheet over rows and columns of points, facing along columns x rows, with a colour for each cell.

    It follows the chest until it is put `on` another rig.
    Edges stay sharp where they bend by more than `crease` degrees, or divide cells of different `groups`.
    """
    points = np.asarray(points, float)
    a, b, c, d = points[:-1, :-1], points[:-1, 1:], points[1:, 1:], points[1:, :-1]
    cells = a.shape[:2]
    # Cutting along the shorter diagonal keeps a symmetrical shape symmetrical.
    short = (np.linalg.norm(a - c, axis=-1) <= np.linalg.norm(b - d, axis=-1) + 1e-9)[..., None]
    halves = [np.stack([a, b, np.where(short, c, d)], axis=2), np.stack([np.where(short, a, b), c, d], axis=2)]
    corners = np.stack(halves, axis=2).reshape(-1, 3, 3)[:, ::-1 if flip else 1]
    colours = np.repeat(np.broadcast_to(colours, (*cells, 4)).reshape(-1, 4), 2, axis=0)
    groups = np.repeat(np.broadcast_to(groups, cells).reshape(-1), 2)
    faces = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    kept = np.linalg.norm(faces, axis=-1) > 2e-6
    normals = _smooth_normals(corners[kept], unit(faces[kept]), crease, groups[kept])
    return Mesh(corners[kept], normals, colours[kept], None).on("chest")
