"""Wings and other pieces that spread from the back. Each is the left one."""

import numpy as np

from armour import WING_FACING, aft, spoke
from colours import tipped
from mesh import join
from shapes import blade, feather, horn, membrane, spike


def feathered(arm_colour, coverts, flights, span=1.0, count=8):
    """A bird's wing: long flight feathers under a row of short ones, hung from a raised arm."""
    bones = np.multiply([(0, 0), (0.4, 0.55), (0.85, 1.0), (1.2, 1.15)], span)
    parts = [blade([aft(*bone) for bone in bones], (0.1, 0.17, 0.15, 0), arm_colour, WING_FACING, thickness=0.7)]
    for index, share in enumerate(np.linspace(0, 1, count)):
        root = [np.interp(0.4 + 2.0 * share, range(4), values) for values in bones.T]
        angle, length = 172 - 116 * share, span * (0.95 + 0.6 * share)
        parts.append(feather(*spoke(*root, angle, length), 0.18 * span, flights, WING_FACING, thickness=0.15))
        if index:
            parts.append(
                feather(*spoke(*root, angle + 8, length * 0.52), 0.14 * span, coverts, WING_FACING, thickness=0.55))
    return join(parts).on("wing.L")


def webbed(bone, skin, hem, talon, span=1.0):
    """A dragon's wing: skin stretched between long fingers."""
    wrist = aft(0.7 * span, 0.95 * span)
    tips = [aft(out * span, up * span) for out, up in ((2.1, 1.05), (1.95, 0.05), (1.3, -0.6), (0.45, -0.65))]
    parts = [horn([aft(-0.05, -0.05), aft(0.42 * span, 0.3 * span), wrist], (0.13, 0.08, 0.09), bone),
             spike(wrist, aft(0.58 * span, 1.35 * span), 0.085, talon)]
    for end in tips:
        finger = [wrist, (wrist + end) / 2 + (0, 0, 0.04), end + (end - wrist) * 0.1]
        parts.append(horn(finger, 0.07, tipped(bone, talon), 4, 4))
    parts += [membrane(wrist, first, second, skin, hem) for first, second in zip(tips, tips[1:] + [aft(0, -0.1)])]
    return join(parts).on("wing.L")


def fan(make, rays, hub=(0.1, 0.1), gap=0.0):
    """Shapes that radiate from a hub. `make` takes both ends of a ray; a ray is an angle and a length."""
    ends = [(spoke(*hub, angle, gap)[1], spoke(*hub, angle, gap + length)[1]) for angle, length in rays]
    return join(make(root, point) for root, point in ends).on("wing.L")
