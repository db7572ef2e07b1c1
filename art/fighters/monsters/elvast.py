"""Elvast, the mantis queen."""

from functools import partial

import numpy as np

import armour
import wings
from anatomy import Body, claw, core, on_head, paw, tail
from colours import RECESS, lighter, palette
from loft import Loft, rod
from mesh import FRONT, join, pair
from monsters.features import scutes, spines
from plates import about, plate
from rigging import TAIL, skirt
from shapes import blade, feather, gem, horn, shard, spike

AURA = "c832ff"
PALETTES = [
    palette("4a2a78 8f48d0 9ad82a c8a0f0 b8ff2e"),
    palette("5a2496 92d622 b03ce0 e4ff9a d2ff3c"),
    palette("34205c c433d8 f0e6ff ffd257 aaff1e"),
]
_THORAX = [
    (1.86, 0.02), (1.96, 0.24, 0.18), (2.14, 0.38, 0.25, 0.28), (2.34, 0.24, 0.18), (2.52, 0.17, 0.15),
    (2.72, 0.27, 0.24, 0.2), (2.98, 0.45, 0.36, 0.3), (3.2, 0.54, 0.3, 0.32), (3.36, 0.36, 0.18, 0.24), (3.5, 0.11),
]
_SKULL = Loft([
    (-0.14, 0, 0, 0, 0.24), (-0.04, 0.08, 0.08, 0.08, 0.19), (0.12, 0.17, 0.17, 0.17, 0.1), (0.3, 0.31, 0.2, 0.2, 0.05),
    (0.4, 0.26, 0.16, 0.18, 0.03), (0.46, 0),
], prow=1.5)
_EYE = rod((0.1, -0.2, 0.15), (0.44, -0.06, 0.47), [(0, 0), (0.2, 0.075), (0.5, 0.12), (0.8, 0.1), (1, 0)])
_ABDOMEN = tail([(-0.2, 0.14), (0.3, 0.2), (0.9, 0.38), (1.5, 0.44), (2.1, 0.35), (2.6, 0.18), (3.0, 0)])
# The angle and length of each wing, for each form.
_WINGS = [[(150, 1.5)], [(118, 1.6), (148, 1.7)], [(38, 2.1), (68, 2.3), (102, 1.9), (135, 1.6)]]


def _head(c, form):
    brow = [(0.04, -0.24, 0.25), (0.2, -0.19, 0.42), (0.52, -0.04, 0.6)]
    jaw = [(0.1, -0.2, 0.06), (0.16, -0.3, -0.08), (0.03, -0.36, -0.22)]
    antenna = [(0.06, -0.12, 0.42), (0.14, -0.18, 0.75), (0.3, 0.05, 1.0), (0.44, 0.4, 1.0)]
    yield _SKULL.skin(c.armour, 12)
    forehead = about(0, (0, 0.04, 0.44), (26, 0.32, 0.43))
    yield plate(_SKULL, forehead, c.accent if form == 2 else c.armour, ridge=0.04, rows=3)
    yield gem(_SKULL.at(0, 0.33, 0.08), FRONT, 0.035, c.glow, c.trim, 4, 1.4)
    yield pair(
        _EYE.skin(c.glow, 8),
        shard((0.23, -0.265, 0.22), (0.27, -0.25, 0.39), 0.022, RECESS, thickness=1),
        blade(brow, (0.02, 0.06, 0.06, 0), c.suit, thickness=1),
        blade(jaw, (0.04, 0.05, 0), c.trim, thickness=0.7),
        horn(antenna, 0.03, [c.suit, c.accent, c.glow], 4, 6),
    )
    if form:
        for x in np.linspace(-0.2, 0.2, 2 * form + 1):
            point = (x * 1.2 * form, 0.14, 0.7 + 0.22 * form - abs(x))
            yield shard((x * 0.7, 0.02, 0.3), point, 0.08, c.trim, edge=c.accent)


def _scythe(body, size):
    """A toothed blade that runs along the forearm and hooks over the hand."""
    arm, c = body.arm, body.colours
    hook = arm.centre(2) + np.multiply([(0.42, -0.05, -0.3), (0.42, -0.14, -0.85), (0.02, -0.2, -1.3)], size)
    line = [arm.at(90, 1.0), arm.at(90, 1.6, 0.08), *hook]
    roots = np.linspace(hook[0], hook[1] - (0.05, 0, 0.1), 3)
    barbs = [spike(root, root + (-0.36, 0, -0.04), 0.06, c.trim) for root in roots]
    return join(blade(line, (0.04, 0.17, 0.2, 0.14, 0), c.armour, FRONT, c.glow, 0.4, 10), barbs).on("forearm.L")


def _abdomen(c, form):
    yield _ABDOMEN.skin(c.glow if form else c.accent, 10)
    yield spike(_ABDOMEN.centre(2.8), _ABDOMEN.centre(3.7), 0.09, c.trim).on(TAIL)
    for t in (0.3, 0.85, 1.4, 1.95):
        segment = about(0, (0, t, t + 0.55), (130, t, t + 0.36))
        yield plate(_ABDOMEN.padded({
            t: 0,
            t + 0.5: 0.05
        }), segment, c.suit if form == 1 else c.armour, ridge=0.02, rows=2)


def _limbs(body, form):
    c, shin = body.colours, body.leg.padded({0.8: 0.05, 1.2: 0.02})
    yield body.arm.skin(c.suit, 8), claw(c.suit, c.trim, 0.7), _scythe(body, 0.85 + 0.1 * form)
    yield armour.pointed_pauldron(body, size=0.75 + 0.15 * form, rise=32, layers=2 if form else 1)
    yield body.leg.skin(c.suit, 10), paw(body, c.suit, c.accent), armour.cuisse(body)
    yield plate(shin, about(0, (0, 0.8, 1.95), (80, 1.1, 1.7)), c.armour, c.accent, ridge=0.04).on("shin.L")
    yield spines(body.leg, 180, (1.25, 1.5, 1.75), (0.28, 0.16), c.accent, (0, 0, 0.7), 0.3)


def _petals(c, form):
    for y in (-0.1, 0.1):
        point = (0.85 + 0.1 * form, y * 3.5, 1.5 - 0.2 * form)
        yield feather((0.28, y, 2.28), point, 0.2, c.accent, (1, y * 4, 0.6), (0.14, 0, 0.14), 0.15, c.trim).on(skirt)


def build(form, c):
    body = Body(c, arms=0.66, forearms=0.8, legs=0.8, shins=0.62, torso=_THORAX)
    wing = partial(feather, width=0.2 + 0.05 * form, colours=c.armour if form == 2 else lighter(c.accent, 0.3),
                   facing=armour.WING_FACING, curl=(0, 0, 0.1), thickness=0.08, edge=c.glow)
    yield body.torso.skin(c.suit, 14), body.neck.skin(c.suit, 8).scaled((0.7, 0.7, 1)), _abdomen(c, form)
    yield on_head(_head(c, form), size=1.25, offset=(0, -0.05, 0.1))
    yield armour.cuirass(body, point=2.56), core(body, 4, 1.5, 0.115)
    yield scutes(body.torso, (2.05, 2.2, 2.35, 2.5), 60, c.accent)
    yield spines(body.torso, 180, (2.6, 2.9, 3.2), (0.2, 0.3), c.accent, (0, 0, 0.5))
    yield pair(_limbs(body, form), wings.fan(wing, _WINGS[form]))
    if form:
        yield armour.collar(body, c.accent, 3.75 + 0.12 * form, 0.45 + 0.1 * form), pair(_petals(c, form))
