"""Fenrow, the shark on legs, who is clad in iron from his second form."""

import armour
from anatomy import Body, claw, core, on_head, paw, tail
from colours import BONE, darker, paint, palette
from loft import rod
from mesh import X, join, pair
from monsters.features import countershaded, glare, markings, scutes, snout, spines, teeth
from plates import about, plate
from rigging import PAULDRON, TAIL
from shapes import blade, spike

AURA = "1ec8ff"
PALETTES = [
    palette("2f9ad8 8794a8 1d54a0 f0e8d4 7af0ff"),
    palette("2064b0 8794a8 4a556c d88a48 5ce8ff"),
    palette("23397e 9fb0c8 2c3a68 38b8e8 3cf0ff"),
]
_GUMS = paint("b02c48")
_TORSO = [(1.82, 0.03), (1.95, 0.3, 0.24), (2.15, 0.44, 0.34), (2.45, 0.46, 0.41, 0.34), (2.75, 0.56, 0.46, 0.42),
          (3.05, 0.64, 0.46, 0.5), (3.3, 0.6, 0.4, 0.5), (3.55, 0.42, 0.3, 0.42), (3.8, 0.22, 0.15, 0.24)]


def _head(c, form):
    skull = snout([(-0.42, 0, 0, 0, -0.2), (-0.28, 0.28, 0.2, 0.3, -0.06), (0, 0.38, 0.3, 0.25), (0.28, 0.36, 0.28, 0.12),
                   (0.56, 0.28, 0.2, 0.1), (0.8, 0.15, 0.1, 0.05, 0.02), (0.95, 0, 0, 0, 0.05)], 0.26, 0.04)
    jaw = snout([(-0.1, 0.3, 0.1, 0.2), (0.2, 0.33, 0.04, 0.19), (0.45, 0.26, 0.03, 0.14), (0.62, 0.13, 0.03, 0.08), (0.68, 0)], 0.1, -0.5)
    yield skull.skin(lambda angle, t: c.suit if angle < 90 else BONE if angle < 135 or t > 0.8 else _GUMS, 16)
    yield jaw.skin(lambda angle, t: _GUMS if angle < 60 else c.armour if form else BONE, 12)
    yield teeth(skull, 128, (0.22, 0.33, 0.44, 0.55, 0.66, 0.76), -0.14), teeth(jaw, 62, (0.26, 0.37, 0.48, 0.57, 0.65), 0.13)
    yield pair(glare(skull, 64, 0.3, 0.52, c.hot, 13), markings(skull, (-0.16, -0.05, 0.06), c.glow if form else c.accent, 48, 105, 0.035),
               blade([skull.at(50, 0.62), skull.at(47, 0.42, 0.02), skull.at(36, 0.16, 0.03)], (0.01, 0.05, 0.04, 0), c.accent, (1, 0, 1), thickness=0.7))
    if form:
        yield plate(skull, about(0, (0, -0.15, 0.93), (28, -0.05, 0.8), (46, 0.05, 0.5)), c.armour, c.trim, ridge=0.04)
        yield spines(skull, 0, (0.5, 0.25, 0.0), (0.16, 0.3), c.accent, (0, 0.7, 0))
    if form == 2:
        yield blade([(0, -0.7, 0.36), (0, -1.45, 0.46)], (0.1, 0.09, 0.07, 0), c.armour, X, c.glow, steps=3)


def _fin(line, width, c, form, facing=X):
    return blade(line, (width, width * 0.66, width * 0.36, 0), c.suit if form == 0 else c.armour if form == 1 else c.accent, facing,
                 (c.accent, c.trim, c.glow)[form], 0.2, 6)


def _anchor_chain(body):
    """A ship's chain, still wound around one wrist."""
    for angle in range(0, 360, 45):
        ends = [body.arm.at(angle + turn, 1.8, 0.04) for turn in (-28, 28)]
        yield rod(*ends, [(0, 0), (0.15, 0.07, 0.05), (0.85, 0.07, 0.05), (1, 0)], body.arm.normal(angle, 1.8)).skin(body.colours.armour, 6).on("forearm.L")


def build(form, c):
    body = Body(c, arms=1.25, forearms=1.45, legs=1.3, shins=1.45, torso=_TORSO)
    rudder = tail([(-0.3, 0.32), (0.5, 0.3, 0.33), (1.2, 0.24, 0.28), (2, 0.17, 0.21), (2.8, 0.11, 0.14), (3.5, 0.07, 0.1), (3.8, 0)])
    grow, bars = 1.1 + 0.2 * form, c.glow if form == 2 else darker(c.suit, 0.35)
    yield body.torso.skin(countershaded(c.accent, c.suit, BONE), 16), core(body, 3, 1.1, 0.16, 2.9, 0.08, c.accent)
    yield rudder.skin(lambda angle, t: BONE if angle > 125 else c.suit, 10), on_head(_head(c, form), size=1.2, offset=(0, -0.08, 0))
    yield _fin([(0, 0.3, 3.1), (0, 0.3 + 0.55 * grow, 3.1 + 0.5 * grow), (0, 0.3 + 1.15 * grow, 3.1 + 0.66 * grow)], 0.45, c, form)
    yield join(_fin([(0, 2.0, 0.95), (0, 2.3, 0.95 + rise * 0.6), (0, 2.75, 0.95 + rise)], 0.25, c, form) for rise in (0.85 * grow, -0.55)).on(TAIL)
    yield pair(body.arm.skin(c.suit, 12), body.leg.skin(c.suit, 12), claw(c.suit, size=1.4), paw(body, c.suit),
               _fin([body.arm.at(110, 1.6, -0.05), body.arm.at(110, 1.35, 0.3 * grow), body.arm.at(110, 0.9, 0.55 * grow)], 0.24, c, form,
                    (0.4, -1, 0.2)).on("forearm.L"),
               markings(body.leg, (0.2, 0.42, 0.64, 1.35, 1.58), bars, -70), markings(body.arm, (0.1, 0.36, 0.62), bars, 15),
               markings(body.torso, (2.35, 2.55, 2.75), bars, 48, 135, 0.08), markings(rudder, (0.8, 1.4, 2.0), bars, 10, 100, 0.2))
    yield spines(rudder, 0, (0.9, 1.7, 2.5), (0.3, 0.18), c.glow if form == 2 else c.accent, (0, 0.7, 0))
    if form == 0:
        yield armour.pectorals(body, BONE), scutes(body.torso, (2.0, 2.2, 2.4, 2.6, 2.8), 44, BONE), _anchor_chain(body)
        return
    dome = armour.dome(1.25)
    yield armour.pectorals(body, trim=c.trim), armour.belt(body, c.accent), armour.tassets(body, hem=1.65)
    yield pair(armour.round_pauldron(body, size=1.25), armour.bracer(body), plate(body.leg, about(0, (0, 0.95, 1.9), (70, 1.2, 1.8), (130, 1.35, 1.6)), c.armour, c.trim, 0.06, ridge=0.04).on("shin.L"),
               [spike(dome.at(angle, 0.55, -0.02), dome.at(angle, 0.55, 0.3), 0.09, c.accent).on(PAULDRON) for angle in (10, 90, 170)])
    if form == 2:
        yield pair(_fin([armour.aft(0.1, 0), armour.aft(0.9, 0.75), armour.aft(2.0, 0.9)], 0.42, c, form, armour.WING_FACING).on("wing.L"),
                   _fin([armour.aft(0.1, -0.3), armour.aft(0.9, -0.15), armour.aft(1.7, -0.55)], 0.3, c, form, armour.WING_FACING).on("wing.L"))
