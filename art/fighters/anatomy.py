"""The body under the armour. Limbs are those of the left side, and t counts joints: 1 is the elbow or knee."""

import numpy as np

import rigging
from colours import BONE, CORE, darker, lighter
from loft import Loft
from mesh import FRONT, Z, join, pair
from plates import about, plate
from rigging import joint, tip, unit
from shapes import gem, horn

_TORSO = [
    (1.84, 0.02), (1.93, 0.22, 0.17, 0.20), (2.10, 0.40, 0.24, 0.29), (2.28, 0.36, 0.235, 0.23),
    (2.45, 0.32, 0.235, 0.20), (2.65, 0.39, 0.28, 0.24), (2.85, 0.51, 0.35, 0.31), (3.05, 0.59, 0.38, 0.36),
    (3.22, 0.60, 0.32, 0.35), (3.35, 0.46, 0.21, 0.28), (3.47, 0.13, 0.08, 0.16),
]
_ARM = [
    (-0.3, 0.0), (-0.2, 0.17), (0.02, 0.245), (0.24, 0.235), (0.42, 0.175, 0.19), (0.62, 0.195, 0.235, 0.21),
    (0.86, 0.155, 0.165), (1.0, 0.14), (1.14, 0.17), (1.35, 0.195), (1.68, 0.145), (2.05, 0.105),
]
_LEG = [
    (-0.22, 0.1),
    (0.0, 0.21, 0.22, 0.26),
    (0.25, 0.265, 0.29, 0.27),
    (0.52, 0.255, 0.28, 0.24),
    (0.82, 0.185, 0.2, 0.17),
    (1.0, 0.16, 0.18, 0.15),
    (1.13, 0.17, 0.16, 0.19),
    (1.34, 0.205, 0.17, 0.27),
    (1.62, 0.15, 0.14, 0.17),
    (1.86, 0.115, 0.125),
    (2.08, 0.12, 0.14),
]
_FOOT = [
    (-0.24, 0.0), (-0.21, 0.12, 0.16, 0.06), (-0.02, 0.155, 0.28, 0.06), (0.16, 0.17, 0.21, 0.06),
    (0.33, 0.175, 0.125, 0.06), (0.48, 0.09, 0.065, 0.06), (0.58, 0.0, 0.0, 0.0, -0.04),
]


def _fleshed(sections, girths):
    """Sections thickened or thinned by {t: factor}."""
    return [(t, *np.multiply(sizes, np.interp(t, list(girths), list(girths.values())))) for t, *sizes in sections]


def _limb(*bones):
    return {t: joint(bone + ".L") for t, bone in enumerate(bones)}


class Body:
    """A build, in the colours of one form. Every part of the kit takes one."""

    def __init__(self, colours, chest=1.0, waist=1.0, arms=1.0, forearms=None, legs=1.0, shins=None, torso=None,
                 squareness=2.0):
        self.colours = colours
        self.foot_size = (shins or legs) ** 0.7
        self.torso = Loft(torso or _fleshed(_TORSO, {2.45: waist, 3.0: chest}), rig=rigging.TORSO,
                          squareness=squareness + 0.25)
        self.neck = Loft([(3.3, 0.2), (3.46, 0.15), (3.7, 0.14)], rig=rigging.NECK)
        self.arm = Loft(_fleshed(_ARM, {0.9: arms, 1.3: forearms or arms}), _limb("upper_arm", "forearm", "hand"),
                        rig=rigging.ARM, squareness=squareness)
        self.leg = Loft(_fleshed(_LEG, {0.8: legs, 1.4: shins or legs}), _limb("thigh", "shin", "foot"),
                        rig=rigging.LEG, squareness=squareness)
        sole = [(t, *np.multiply(sizes, (self.foot_size, self.foot_size, 1, 1)[: len(sizes)])) for t, *sizes in _FOOT]
        self.foot = Loft(sole, {0: (0.425, 0, 0.06), 1: (0.47, -1.05, 0.06)}, Z, rigging.FOOT, 4, squareness - 0.3)


def figure(body):
    """The trunk and limbs in a close suit, as far as they show past gauntlets and boots."""
    suit = body.colours.suit
    yield body.torso.skin(suit, 16, 180)
    yield body.neck.skin(darker(suit, 0.2), 6, 180)
    yield pair(body.arm.skin(suit, 10, 180, span=(-1, 1.4)), body.leg.skin(suit, 12, 180, span=(-1, 1.2)))


def abdominals(body, colour=None):
    colour = colour or lighter(body.colours.suit, 0.14)
    for low, high, reach in ((2.33, 2.47, 27), (2.49, 2.63, 31), (2.65, 2.8, 31)):
        outline = [(2, low, high), (reach * 0.6, low + 0.01, high + 0.01), (reach, low + 0.05, high + 0.02)]
        yield pair(plate(body.torso, outline, colour, lift=0.012, bulge=0.025))


def core(body, sides=4, stretch=1.3, radius=0.125, height=3.0, lift=0.13, setting=None):
    centre = body.torso.at(0, height, lift)
    return gem(centre, FRONT + 0.1 * Z, radius, CORE, setting or body.colours.trim, sides, stretch).on(rigging.TORSO)


def on_head(*parts, size=1.16, offset=(0, -0.02, 0.02)):
    """Places parts modelled around the head's joint."""
    return join(*parts).scaled(size).moved(joint("head") + offset).on("head")


def on_wrist(*parts, size=1.0):
    """Places parts modelled with the fingers along Z, the back of the hand towards X and the thumb in front."""
    along = unit(tip("hand.L") - joint("hand.L"))
    outer = unit(np.cross(along, FRONT)) * -1
    axes = np.array([outer, np.cross(outer, along), along]).T
    return join(*parts).scaled(size).transformed(axes).moved(joint("hand.L")).on("hand.L")


_PALM = Loft([(-0.1, 0.09, 0.1), (0.07, 0.115, 0.145), (0.24, 0.115, 0.16), (0.29, 0.0, 0.1)], squareness=3)


def fist(colour, guard, size=1.0):
    fingers = [
        horn([(0.06, y, 0.17), (0.065, y, knuckle), (-0.09, y, knuckle + 0.005), (-0.11, y, 0.13)],
             (0.042, 0.054, 0.05, 0.04), colour, 5, 3)
        for y, knuckle in ((-0.12, 0.29), (-0.04, 0.305), (0.04, 0.295), (0.12, 0.275))
    ]
    thumb = horn([(0, -0.1, 0.03), (-0.09, -0.17, 0.15), (-0.16, -0.04, 0.23)], (0.07, 0.065, 0.04), colour, 5, 3)
    back = plate(_PALM, about(90, (0, -0.02, 0.26), (26, -0.02, 0.22), (52, 0.0, 0.16)), guard, lift=0.025, ridge=0.025)
    return on_wrist(_PALM.skin(darker(colour, 0.25), 8, 180), fingers, thumb, back, size=size)


def claw(colour, talon=BONE, size=1.0):
    colours = [colour, colour, talon, talon]
    fingers = [horn([(0.03, y, 0.17), (0.05, y * 1.45, 0.38), (-0.14, y * 1.6, 0.56)], (0.07, 0.078, 0.07, 0.045, 0),
                    colours, 5, 4) for y in (-0.11, 0, 0.11)]
    thumb = horn([(-0.03, -0.1, 0.05), (-0.15, -0.21, 0.16), (-0.26, -0.16, 0.35)], 0.08, colours, 5, 4)
    return on_wrist(_PALM.skin(colour, 8), fingers, thumb, size=size)


def paw(body, colour, talon=BONE):
    """A foot with three clawed toes."""
    yield body.foot.skin(colour, 8)
    for spread in np.multiply((-0.13, 0, 0.13), body.foot_size):
        toe = [(0.44 + spread * 0.7, -0.2, 0.13), (0.45 + spread * 1.2, -0.47, 0.13),
               (0.45 + spread * 1.5, -0.72, 0.01)]
        yield horn(toe, 0.1 * body.foot_size, [colour, talon], 5, 4).on(rigging.FOOT)


def tail(sections, **options):
    """A loft down the tail's bones, on which t counts them and angle 0 is the upper side."""
    path = {t: joint(f"tail{t + 1}") for t in range(4)} | {4: tip("tail4")}
    return Loft(sections, path, Z, rigging.TAIL, **options)
