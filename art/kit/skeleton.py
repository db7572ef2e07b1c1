"""The one skeleton that every fighter and every clip shares.

Blender axes: Z is up, the fighter faces -Y and its left side is +X. One unit is ten metres.
Only the left bones are listed; the right ones mirror them.
"""

from typing import NamedTuple

Point = tuple[float, float, float]


class Bone(NamedTuple):
    name: str
    parent: str | None
    head: Point
    tail: Point


_CENTRE = [
    Bone("root", None, (0, 0, 0), (0, 0, 0.4)),
    Bone("hips", "root", (0, 0, 2.10), (0, 0, 2.38)),
    Bone("spine", "hips", (0, 0, 2.38), (0, 0, 2.75)),
    Bone("chest", "spine", (0, 0, 2.75), (0, 0.02, 3.38)),
    Bone("neck", "chest", (0, 0.02, 3.38), (0, -0.01, 3.52)),
    Bone("head", "neck", (0, -0.01, 3.52), (0, -0.01, 4.0)),
    Bone("tail1", "hips", (0, 0.22, 2.05), (0, 0.72, 1.70)),
    Bone("tail2", "tail1", (0, 0.72, 1.70), (0, 1.22, 1.30)),
    Bone("tail3", "tail2", (0, 1.22, 1.30), (0, 1.76, 1.00)),
    Bone("tail4", "tail3", (0, 1.76, 1.00), (0, 2.36, 0.90)),
    Bone("cape1", "chest", (0, 0.36, 3.30), (0, 0.54, 2.55)),
    Bone("cape2", "cape1", (0, 0.54, 2.55), (0, 0.68, 1.75)),
    Bone("cape3", "cape2", (0, 0.68, 1.75), (0, 0.82, 0.90)),
]

_LEFT = [
    Bone("shoulder.L", "chest", (0.12, 0, 3.25), (0.62, 0.02, 3.20)),
    Bone("upper_arm.L", "shoulder.L", (0.62, 0.02, 3.20), (1.00, 0.09, 2.62)),
    Bone("forearm.L", "upper_arm.L", (1.00, 0.09, 2.62), (1.29, -0.03, 2.06)),
    Bone("hand.L", "forearm.L", (1.29, -0.03, 2.06), (1.43, -0.08, 1.78)),
    Bone("wing.L", "chest", (0.20, 0.34, 3.10), (1.20, 0.80, 3.70)),
    Bone("thigh.L", "hips", (0.27, 0, 2.02), (0.36, -0.07, 1.13)),
    Bone("shin.L", "thigh.L", (0.36, -0.07, 1.13), (0.42, 0.05, 0.22)),
    Bone("foot.L", "shin.L", (0.42, 0.05, 0.22), (0.44, -0.30, 0.06)),
    Bone("toe.L", "foot.L", (0.44, -0.30, 0.06), (0.45, -0.50, 0.06)),
]


def _mirrored(bone: Bone) -> Bone:
    def flip(point: Point) -> Point:
        return (-point[0], point[1], point[2])

    return Bone(bone.name.replace(".L", ".R"), bone.parent.replace(".L", ".R"), flip(bone.head), flip(bone.tail))


BONES = _CENTRE + _LEFT + [_mirrored(bone) for bone in _LEFT]
