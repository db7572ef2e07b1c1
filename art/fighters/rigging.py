"""Rigs: functions that give each point its share of every bone of the skeleton."""

import numpy as np

from kit.skeleton import BONES

INDEX = {bone.name: index for index, bone in enumerate(BONES)}
OPPOSITE = [INDEX[bone.name.translate(str.maketrans("LR", "RL"))] for bone in BONES]


def joint(name):
    return np.array(BONES[INDEX[name]].head, float)


def tip(name):
    return np.array(BONES[INDEX[name]].tail, float)


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def _ease(values, start, end):
    share = np.clip((values - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def _shared(points, shares):
    weights = np.zeros((len(points), len(BONES)), np.float32)
    for name, share in shares.items():
        weights[:, INDEX[name]] = share
    return weights


def fixed(shares):
    return lambda points: _shared(points, shares)


def chain(first, *links):
    """Hands over from bone to bone along a limb. A link is a bone and the reach of the blend around its joint."""

    def rig(points):
        shares, previous = {first: np.ones(len(points))}, first
        for name, reach in links:
            along = (points - joint(name)) @ unit(tip(name) - joint(name))
            shares[name] = shares[previous] * _ease(along, -reach, reach)
            shares[previous] = shares[previous] - shares[name]
            previous = name
        return _shared(points, shares)

    return rig


def skirt(points):
    """Hangs from the hips and is pushed along by the nearer thigh."""
    legs = 0.85 * _ease(points[:, 2], 2.25, 1.75)
    left = _ease(points[:, 0], -0.16, 0.16)
    return _shared(points, {"hips": 1 - legs, "thigh.L": legs * left, "thigh.R": legs * (1 - left)})


TORSO = chain("hips", ("spine", 0.2), ("chest", 0.22))
NECK = chain("chest", ("neck", 0.08), ("head", 0.08))
ARM = chain("shoulder.L", ("upper_arm.L", 0.2), ("forearm.L", 0.13), ("hand.L", 0.05))
LEG = chain("hips", ("thigh.L", 0.2), ("shin.L", 0.14), ("foot.L", 0.04))
FOOT = chain("foot.L", ("toe.L", 0.08))
TAIL = chain("hips", ("tail1", 0.2), ("tail2", 0.3), ("tail3", 0.3), ("tail4", 0.3))
CAPE = chain("chest", ("cape1", 0.2), ("cape2", 0.4), ("cape3", 0.4))
BETWEEN_LEGS = fixed({"hips": 0.5, "thigh.L": 0.25, "thigh.R": 0.25})
PAULDRON = fixed({"shoulder.L": 0.74, "upper_arm.L": 0.26})
