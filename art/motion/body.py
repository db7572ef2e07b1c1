"""Turns poses into the rotations of the skeleton's joints: the trunk directly, the limbs by two-bone IK."""

import numpy as np

from kit.glb import y_up
from kit.skeleton import BONES
from rotations import FORWARD, LEFT, UP, about, euler, facing, halfway, inverse, rotated, swing, unit

PARENTS = {bone.name: bone.parent for bone in BONES}
HEADS = {bone.name: y_up(bone.head).astype(float) for bone in BONES}
SPANS = {bone.name: y_up(bone.tail) - HEADS[bone.name] for bone in BONES}
SIDES = (("left", "L", 1), ("right", "R", -1))


class Body:
    """Where every joint is and how it is turned, in the fighter's space, for all frames of a clip."""

    def __init__(self, poses):
        self.turns = {"root": about(UP, poses.turn)}
        self.places = {"root": poses.place}
        self._pose_trunk(poses)
        for side, suffix, sign in SIDES:
            outward = np.array([sign, 1, 1])
            hand, elbow, foot, knee = (getattr(poses, f"{side}_{part}") * outward
                                       for part in ("hand", "elbow", "foot", "knee"))
            self._pose_arm(suffix, hand, elbow)
            self._pose_leg(suffix, sign, foot, getattr(poses, f"{side}_ankle") * (1, sign, sign), knee)

    def joint(self, name):
        parent = PARENTS[name]
        return self.places[parent] + rotated(self.turns[parent], HEADS[name] - HEADS[parent])

    def set(self, name, turn):
        self.places[name] = self.joint(name)
        self.turns[name] = turn

    def local_turn(self, name):
        return inverse(self.turns[PARENTS[name]]) @ self.turns[name] if PARENTS[name] else self.turns[name]

    def _pose_trunk(self, poses):
        root = self.turns["root"]
        self.set("hips", root @ euler(poses.pelvis))
        self.places["hips"] = self.places["hips"] + rotated(root, poses.hips)
        self.set("spine", self.turns["hips"] @ euler(poses.chest * 0.5))
        self.set("chest", self.turns["hips"] @ euler(poses.chest))
        head = root @ euler(poses.gaze)
        self.set("neck", halfway(self.turns["chest"], head))
        self.set("head", head)

    def _pose_arm(self, suffix, hand, elbow):
        root, chest = self.turns["root"], self.turns["chest"]
        shoulder, upper, lower = (f"{name}.{suffix}" for name in ("shoulder", "upper_arm", "forearm"))
        reach = rotated(root, hand)
        # The collar bone shrugs after a raised or reaching arm.
        shrug = rotated(inverse(chest), reach) * (0, 0.12, 0.1) + (0, 0.09, 0)
        self.set(shoulder, chest @ swing(SPANS[shoulder], SPANS[shoulder] + shrug))
        self._reach(upper, lower, self.joint(upper) + reach, rotated(root, elbow), -FORWARD)
        self.set(f"hand.{suffix}", self.turns[lower])

    def _pose_leg(self, suffix, sign, ball, angles, knee):
        root = self.turns["root"]
        thigh, shin, foot, toe = (f"{name}.{suffix}" for name in ("thigh", "shin", "foot", "toe"))
        turn = root @ euler(angles)
        ankle = self.places["root"] + rotated(root, ball + UP * HEADS[toe][1]) - rotated(turn, SPANS[foot])
        hint = rotated(about(UP, angles[:, 1]), (0.1 * sign, 0.2, 1)) + knee
        self._reach(thigh, shin, ankle, rotated(root, hint), FORWARD)
        self.set(foot, turn)
        grounded = np.clip(1 - ball[:, 1] / 0.25, 0, 1)
        self.set(toe, turn @ about(LEFT, -np.clip(angles[:, 0], 0, 60) * grounded))

    def _reach(self, upper, lower, target, hint, rest_hint):
        """Bends two bones so that they end at the target, with the joint between them towards the hint."""
        a, b = np.linalg.norm(SPANS[upper]), np.linalg.norm(SPANS[lower])
        line = target - self.joint(upper)
        distance = np.clip(np.linalg.norm(line, axis=-1, keepdims=True), 0.3 * (a + b), 0.998 * (a + b))
        line = unit(line)
        hinge = unit(np.cross(line, hint))
        along = (a * a - b * b + distance**2) / (2 * distance)
        middle = line * along + np.cross(hinge, line) * np.sqrt(a * a - along**2)
        for name, direction in ((upper, middle), (lower, line * distance - middle)):
            rest = facing(SPANS[name], np.cross(SPANS[name], rest_hint))
            self.set(name, facing(direction, hinge) @ rest.T)
