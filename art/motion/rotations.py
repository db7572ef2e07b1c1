"""Rotation matrices and directions in the game's axes. Every function works on all frames of a clip at once."""

import numpy as np

LEFT, UP, FORWARD = np.eye(3)


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


def about(axis, degrees):
    radians = np.radians(np.asarray(degrees, float))[..., None, None]
    cross = np.cross(np.eye(3), np.asarray(axis, float)[..., None, :])
    return np.eye(3) + np.sin(radians) * cross + (1 - np.cos(radians)) * (cross @ cross)


def euler(angles):
    """Pitch (bowing forward), yaw (turning left) and roll (leaning right), in degrees."""
    return about(UP, angles[..., 1]) @ about(LEFT, angles[..., 0]) @ about(FORWARD, angles[..., 2])


def inverse(rotations):
    return np.swapaxes(rotations, -1, -2)


def rotated(rotations, vectors):
    return (rotations @ np.asarray(vectors, float)[..., None])[..., 0]


def facing(forward, up=UP):
    """The rotation that takes +Z to `forward` and keeps +Y as near to `up` as it can."""
    z = unit(forward)
    x = unit(np.cross(up, z))
    return np.stack([x, np.cross(z, x), z], axis=-1)


def swing(start, end):
    """The shortest rotation from one direction to another."""
    start, end = unit(start), unit(end)
    return about(unit(np.cross(start, end)), np.degrees(np.arccos(np.clip((start * end).sum(-1), -1, 1))))


def halfway(first, second):
    u, _, v = np.linalg.svd(first + second)
    return u @ v


def quaternions(rotations):
    """As x, y, z, w, each on the same side as the one before, so that they interpolate the short way round."""
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = np.moveaxis(rotations, 0, -1)
    products = np.array([
        [1 + xx - yy - zz, xy + yx, xz + zx, zy - yz],
        [xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx],
        [xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy],
        [zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz],
    ])
    result = unit(products[np.diagonal(products).argmax(-1), :, np.arange(len(rotations))])
    flips = np.where((result[1:] * result[:-1]).sum(-1) < 0, -1, 1)
    return result * np.cumprod([1 if result[0, 3] >= 0 else -1, *flips])[:, None]
