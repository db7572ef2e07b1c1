"""A pose as an animator thinks of it, and the timeline that leads from one pose to the next.

The fighter faces +Z with its left side at +X. Angles are (pitch, yaw, roll) in degrees: bowing forward, turning left,
leaning right. Hands, feet and their hints are (outward, up, forward), so the same numbers suit either side.
"""

from typing import NamedTuple

import numpy as np

from rotations import unit

Triple = tuple[float, float, float]


class Pose(NamedTuple):
    place: Triple = (0, 0, 0)  # carries the whole body, feet included
    turn: float = 0  # spins the whole body about its place
    hips: Triple = (0, 0, 0)  # shift from standing straight
    pelvis: Triple = (0, 0, 0)
    chest: Triple = (0, 0, 0)  # on top of the pelvis
    gaze: Triple = (0, 0, 0)  # the head keeps this whatever the trunk does
    left_hand: Triple = (0.4, -1.2, 0.1)  # the wrist, from the shoulder; an arm is 1.34 long
    right_hand: Triple = (0.4, -1.2, 0.1)
    left_elbow: Triple = (0.7, -0.6, -0.6)  # where the elbow points
    right_elbow: Triple = (0.7, -0.6, -0.6)
    left_foot: Triple = (0.5, 0, 0.3)  # the ball of the foot, from the place
    right_foot: Triple = (0.5, 0, 0.3)
    left_ankle: Triple = (0, 10, 0)  # heel raised, toes outward, roll
    right_ankle: Triple = (0, 10, 0)
    left_knee: Triple = (0, 0, 0)  # pulls the knee away from the line of the toes
    right_knee: Triple = (0, 0, 0)
    tail: tuple[float, float] = (0, 0)  # raised, swung round
    wings: float = 0  # -1 folded to 1 flared
    wind: float = 0  # 1 streams the cape out behind
    breath: float = 0  # 1 at rest, 3 panting
    tremble: float = 0  # 1 under full strain

    def but(self, **changes):
        return self._replace(**changes)

    def at(self, forward, up=0):
        return self.but(place=(0, up, forward))


def both(**limbs):
    """The same value for both sides: `Pose(**both(hand=...))`."""
    return {f"{side}_{limb}": value for limb, value in limbs.items() for side in ("left", "right")}


# How a key is approached. A key is (seconds, pose) or (seconds, pose, one of these).
def smooth(x):
    return x * x * (3 - 2 * x)


def strike(x):
    return x**2.2


def settle(x):
    return 1 - (1 - x) ** 2.6


def steady(x):
    return x


def _between(start, end, share):
    blend = Pose(*(a + np.multiply.outer(share, np.subtract(b, a)) for a, b in zip(start, end)))
    for side in ("left", "right"):
        # Hands travel in arcs round the shoulder, and a foot that moves is lifted rather than dragged.
        hand, foot = f"{side}_hand", f"{side}_foot"
        reach = np.interp(share, (0, 1), [np.linalg.norm(getattr(pose, hand)) for pose in (start, end)])
        blend = blend.but(**{hand: unit(getattr(blend, hand)) * reach[:, None]})
        stride = np.linalg.norm(np.subtract(getattr(end, foot), getattr(start, foot))[::2])
        getattr(blend, foot)[:, 1] += min(0.25 * stride, 0.25) * np.sin(np.pi * share)
    return blend


def sample(keys, times):
    """The pose at each of the times, as one Pose whose fields are arrays."""
    spans = np.clip(np.searchsorted([key[0] for key in keys], times, side="right"), 1, len(keys) - 1)
    pieces = []
    for span in np.unique(spans):
        (begin, start, *_), (finish, end, *ease) = keys[span - 1], keys[span]
        share = np.clip((times[spans == span] - begin) / (finish - begin), 0, 1)
        pieces.append(_between(start, end, (ease[0] if ease else smooth)(share)))
    return Pose(*(np.concatenate(field) for field in zip(*pieces)))


def mirrored(poses):
    swapped = {name: getattr(poses, name.replace("left", "right") if "left" in name else name.replace("right", "left"))
               for name in Pose._fields}
    angles = {name: getattr(poses, name) * (1, -1, -1) for name in ("pelvis", "chest", "gaze")}
    shifts = {name: getattr(poses, name) * (-1, 1, 1) for name in ("place", "hips")}
    return Pose(**swapped).but(turn=-poses.turn, tail=poses.tail * (1, -1), **angles, **shifts)


def lying(poses):
    """0 while the fighter is on its feet, 1 when it is flat on its back."""
    return np.clip((-poses.pelvis[:, 0] - 25) / 50, 0, 1)


def hunched(poses):
    """A guardian's movement as a monster would make it."""
    upright = 1 - lying(poses)[:, None]
    return poses.but(hips=poses.hips + upright * (0, -0.05, -0.08), chest=poses.chest + upright * (13, 0, 0))
