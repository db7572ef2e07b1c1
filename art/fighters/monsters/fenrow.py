"""Fenrow, the shark on legs, who is clad in iron from his second form."""

import numpy as np

import armour
from anatomy import Body, claw, core, on_head, paw, tail
from armour import WING_FACING, aft
from colours import BONE, darker, light, palette
from loft import rod
from mesh import X, join, pair
from monsters.features import GUMS, countershaded, glare, mandible, markings, scutes, snout, spines, teeth
from plates import about, plate
from rigging import PAULDRON, TAIL
from shapes import blade, spike

AURA = "1ec8ff"
PALETTES = [
    palette("2f9ad8 8794a8 1d54a0 f0e8d4 7af0ff"),
    palette("2064b0 8794a8 4a556c d88a48 5ce8ff"),
    palette("23397e e4ebf2 2c3a68 2890d8 3cf0ff"),
]
_TORSO = [
    (1.82, 0.03), (1.95, 0.3, 0.24), (2.15, 0.44, 0.34), (2.45, 0.46, 0.41, 0.34), (2.75, 0.56, 0.46, 0.42),
    (3.05, 0.64, 0.46, 0.5), (3.3, 0.6, 0.4, 0.5), (3.55, 0.42, 0.3, 0.42), (3.8, 0.22, 0.15, 0.24),
]
_SKULL = snout([
    (-0.42, 0, 0, 0, -0.2), (-0.28, 0.28, 0.2, 0.3, -0.06), (0, 0.38, 0.3, 0.25), (0.28, 0.36, 0.28, 0.12),
    (0.56, 0.27, 0.2, 0.1), (0.8, 0.14, 0.1, 0.05, 0.02), (1.0, 0, 0, 0, 0.06),
], 0.26, -0.04)
_JAW = snout([
    (-0.1, 0.3, 0.1, 0.2), (0.2, 0.33, 0.04, 0.19), (0.45, 0.26, 0.03, 0.14), (0.62, 0.13, 0.03, 0.08), (0.68, 0),
], 0.1, -0.52)
_TAIL = tail([
    (-0.3, 0.32), (0.5, 0.3, 0.33), (1.2, 0.24, 0.28), (2, 0.17, 0.21), (2.8, 0.11, 0.14), (3.5, 0.07, 0.1), (3.8, 0),
])


def _head(c, form):
    brow = [_SKULL.at(50, 0.62), _SKULL.at(47, 0.42, 0.02), _SKULL.at(36, 0.16, 0.03)]
    gills = markings(_SKULL, (-0.16, -0.05, 0.06), c.glow if form else c.accent, 48, 105, 0.035)
    yield _SKULL.skin(lambda angle, t: c.suit if angle < 90 else BONE if angle < 135 or t > 0.8 else GUMS, 16)
    yield mandible(_JAW, GUMS, c.armour if form else BONE)
    yield teeth(_SKULL, 128, (0.22, 0.33, 0.44, 0.55, 0.66, 0.76), -0.14)
    yield teeth(_JAW, 62, (0.26, 0.37, 0.48, 0.57, 0.65), 0.13)
    yield pair(glare(_SKULL, 66, 0.28, 0.53, light("ffe23c"), 14), gills)
    yield pair(blade(brow, (0.01, 0.05, 0.04, 0), c.accent, (1, 0, 1), thickness=0.7))
    if form:
        skullcap = about(0, (0, -0.15, 0.93), (28, -0.05, 0.8), (46, 0.05, 0.5))
        yield plate(_SKULL, skullcap, c.armour, c.trim, ridge=0.04)
        yield spines(_SKULL, 0, (0.5, 0.25, 0.0), (0.16, 0.3), c.accent, (0, 0.7, 0))
    if form == 2:
        yield blade([(0, -0.7, 0.3), (0, -1.4, 0.34)], (0.1, 0.09, 0.07, 0), c.armour, X, c.glow, steps=3)


def _hide(body, stripes):
    c = body.colours
    yield body.torso.skin(countershaded(c.accent, c.suit, BONE), 16)
    yield _TAIL.skin(lambda angle, t: BONE if angle > 125 else c.suit, 10)
    yield pair(body.arm.skin(c.suit, 12), body.leg.skin(c.suit, 12), claw(c.suit, size=1.4), paw(body, c.suit))
    yield pair(
        markings(body.leg, (0.2, 0.42, 0.64, 1.35, 1.58), stripes, -70),
        markings(body.arm, (0.1, 0.36, 0.62), stripes, 15),
        markings(body.torso, (2.35, 2.55, 2.75), stripes, 48, 135, 0.08),
        markings(_TAIL, (0.8, 1.4, 2.0), stripes, 10, 100, 0.2),
    )


def _fins(body, form):
    c, size = body.colours, 1.1 + 0.2 * form
    colour, edge = [(c.suit, c.accent), (c.armour, c.trim), (c.accent, c.glow)][form]

    def fin(line, width, facing=X):
        return blade(line, np.multiply(width, (1, 0.66, 0.36, 0)), colour, facing, edge, 0.2, 6)

    yield fin(np.multiply([(0, 0, 0), (0, 0.55, 0.5), (0, 1.15, 0.66)], size) + (0, 0.3, 3.1), 0.45)
    yield spines(_TAIL, 0, (0.9, 1.7, 2.5), (0.3, 0.18), edge, (0, 0.7, 0))
    for rise in (0.85 * size, -0.55):
        yield fin([(0, 2.0, 0.95), (0, 2.3, 0.95 + rise * 0.6), (0, 2.75, 0.95 + rise)], 0.25).on(TAIL)
    elbow = body.arm.at(110, (1.6, 1.35, 0.9), (-0.05, 0.3 * size, 0.55 * size))
    yield pair(fin(elbow, 0.24, (0.4, -1, 0.2)).on("forearm.L"))
    if form == 2:
        upper = fin([aft(0.1, 0), aft(0.9, 0.75), aft(2.0, 0.9)], 0.42, WING_FACING)
        lower = fin([aft(0.1, -0.3), aft(0.9, -0.15), aft(1.7, -0.55)], 0.3, WING_FACING)
        yield pair(join(upper, lower).on("wing.L"))


def _anchor_chain(body):
    """A ship's chain, still wound around one wrist."""
    for angle in range(0, 360, 45):
        ends = body.arm.at((angle - 28, angle + 28), 1.8, 0.04)
        link = rod(*ends, [(0, 0), (0.15, 0.07, 0.05), (0.85, 0.07, 0.05), (1, 0)], body.arm.normal(angle, 1.8))
        yield link.skin(body.colours.armour, 6).on("forearm.L")


def _iron(body):
    c, dome = body.colours, armour.dome(1.25)
    greave = about(0, (0, 0.95, 1.9), (70, 1.2, 1.8), (130, 1.35, 1.6))
    yield armour.pectorals(body, trim=c.trim), armour.belt(body, c.accent), armour.tassets(body, hem=1.65)
    yield pair(armour.round_pauldron(body, size=1.25), armour.bracer(body))
    yield pair(plate(body.leg, greave, c.armour, c.trim, 0.06, ridge=0.04).on("shin.L"))
    yield pair(spike(*dome.at(angle, 0.55, (-0.02, 0.3)), 0.09, c.accent).on(PAULDRON) for angle in (10, 90, 170))


def build(form, c):
    body = Body(c, arms=1.25, forearms=1.45, legs=1.3, shins=1.45, torso=_TORSO)
    yield _hide(body, c.glow if form == 2 else darker(c.suit, 0.35)), _fins(body, form)
    yield core(body, 3, 1.1, 0.16, 2.9, 0.1, c.accent)
    yield on_head(_head(c, form), size=1.2, offset=(0, -0.08, 0.03))
    if form:
        yield _iron(body)
    else:
        yield armour.pectorals(body, BONE), scutes(body.torso, (2.0, 2.2, 2.4, 2.6, 2.8), 44, BONE), _anchor_chain(body)
