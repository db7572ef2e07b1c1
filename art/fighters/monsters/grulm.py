"""Grulm, a crooked imitation of a guardian, stitched together from scraps."""

import numpy as np

import armour
import wings
from anatomy import Body, claw, core, fist, on_head, paw
from colours import BONE, RECESS, STEEL, darker, paint, palette
from loft import Loft
from mesh import FRONT, Y, Z, join
from plates import about, band, inlay, plate, stripe
from rigging import PAULDRON
from shapes import arc, blade, gem, horn, shard, spike, stud, turning

AURA = "a0e61e"
PALETTES = [
    palette("8c8f92 7f9a48 5a5464 c9c2a4 c8ff3c"),
    palette("5a5e66 9cb83a 8a5a3c d4ccb0 c0ff2e"),
    palette("56702e b9bcb8 46404e 8a6a48 b4ff1e"),
]
_RAG = paint("6e5a66")
_TORSO = [(1.84, 0.02), (1.95, 0.26, 0.2), (2.12, 0.39, 0.3, 0.26), (2.34, 0.36, 0.36, 0.2), (2.58, 0.31, 0.24, 0.24),
          (2.85, 0.48, 0.33, 0.44), (3.1, 0.58, 0.35, 0.6), (3.35, 0.52, 0.24, 0.62), (3.58, 0.3, 0.06, 0.48), (3.68, 0.01, 0.01, 0.01, -0.28)]


def _patch(loft, angle, t, reach, height, colour):
    """A scrap riveted on askew."""
    outline = [(angle - reach, t - height * 0.6, t + height), (angle + reach, t - height, t + height * 0.55)]
    rivets = [(angle + reach * 0.68 * across, t + height * (0.5 * up - 0.15 * across)) for across in (-1, 1) for up in (-1, 1)]
    return join(plate(loft, outline, colour, lift=0.03, rows=2),
                [stud(loft.at(*place, 0.03), loft.normal(*place), 0.028, STEEL, 4) for place in rivets]).on(loft.rig)


def _head(c, form):
    skull = Loft([(-0.16, 0, 0, 0, 0.16), (-0.1, 0.15, 0.14, 0.12, 0.1), (0.06, 0.24, 0.25, 0.2, 0.03), (0.22, 0.23, 0.25), (0.36, 0.23, 0.25),
                  (0.47, 0.16, 0.18), (0.53, 0)])
    yield skull.skin(c.trim if form < 2 else c.armour, 12)
    yield plate(skull, [(-180, 0.1, 0.5), (-85, 0.14, 0.5), (-45, 0.33, 0.51), (-5, 0.24, 0.52), (12, 0.42, 0.52)], c.armour if form < 2 else c.accent)
    yield inlay(skull, about(0, (0, -0.07, 0.1), (40, -0.03, 0.11), (78, 0.14, 0.17)), RECESS)
    yield inlay(skull, about(0, (0, -0.03, 0.05), (55, 0.05, 0.08)), c.glow, 0.022)
    for i, angle in enumerate(range(-54, 55, 13)):
        root = skull.at(angle, 0.11 if i % 2 else -0.06 + abs(angle) / 700, 0.025)
        yield spike(root, root + Z * (-0.11 if i % 2 else 0.1) + 0.02 * FRONT, 0.03, BONE)
    yield gem(skull.at(32, 0.28, 0.0), skull.normal(32, 0.28), 0.085, c.hot, RECESS, 10), stud(skull.at(29, 0.28, 0.065), FRONT, 0.024, RECESS)
    yield inlay(skull, [(-66, 0.2, 0.32), (-8, 0.16, 0.25)], RECESS), inlay(skull, [(-56, 0.25, 0.29), (-36, 0.2, 0.27), (-14, 0.195, 0.215)], c.hot, 0.026)
    yield horn([(-0.15, 0, 0.42), (-0.36, 0.05, 0.55), (-0.3, 0.1, 0.78), (-0.5 - 0.08 * form, 0.1, 0.85 + 0.14 * form)], 0.09, [c.accent, BONE, BONE])
    yield turning(np.array((0.15, 0, 0.42)), (1, 0, 1), [(0.09, 0), (0.07, 0.18), (0, 0.14)], [c.accent, c.glow], 6)


def build(form, c):
    body = Body(c, arms=0.68, forearms=0.8, legs=0.82, torso=_TORSO)
    swollen = Body(c, arms=1.25, forearms=1.65 + 0.15 * form, legs=1.05)
    yield body.torso.skin(c.suit, 14), body.neck.skin(c.accent, 8), core(body, 5, 1.0, 0.14).turned(Y, 14, (0, 0, 2.5)).moved((-0.06, 0, 0))
    yield on_head(join(_head(c, form)).turned(Y, 14), size=1.3, offset=(0, -0.2, 0))
    yield plate(body.torso, [(0, 2.85, 3.24), (26, 2.76, 3.32), (50, 2.95, 3.3), (74, 2.9, 3.26)], c.armour, c.trim, bulge=0.04)
    yield [inlay(body.torso, [(-80, z + 0.1, z + 0.13), (-40, z, z + 0.06), (-12, z + 0.04, z + 0.06)], c.glow) for z in (2.7, 2.84, 2.98, 3.12)]
    yield _patch(body.torso, 14, 2.42, 26, 0.12, c.accent), _patch(body.torso, 150, 3.1, 22, 0.22, c.armour)
    yield plate(body.torso, [(-180, 2.14, 2.24), (-70, 2.04, 2.16), (70, 2.2, 2.3), (180, 2.14, 2.24)], _RAG), armour.tabard(body, _RAG, 1.4)

    # The left side has a scrawny arm and a stolen boot; the right, a swollen arm and a bare foot.
    yield body.arm.skin(c.suit, 10), claw(c.suit, c.glow if form else BONE, 1.25 + 0.15 * form), body.leg.skin(c.suit, 10), armour.boot(body)
    yield [plate(body.arm, band(t, t + 0.11), c.trim, lift=0.02) for t in (1.4, 1.58, 1.76)], _patch(body.leg, 20, 0.45, 36, 0.16, c.accent)
    dome = armour.dome(1.15 + 0.17 * form)
    nails = [spike(dome.at(angle, t, -0.05), dome.at(angle + 15, t, length), 0.06, STEEL).on(PAULDRON)
             for angle, t, length in ((30, 0.6, 0.3), (110, 0.8, 0.5), (90, 0.35, 0.35), (190, 0.55, 0.4), (300, 0.7, 0.45))[: 2 + 2 * form]]
    yield join(swollen.arm.skin(lambda angle, t: c.suit if t < 1 else c.armour, 12), fist(c.armour, c.accent, 1.65 + 0.15 * form),
               armour.round_pauldron(swollen, c.accent, 1.15 + 0.17 * form), nails, _patch(swollen.arm, 50, 1.5, 34, 0.22, c.trim),
               stripe(swollen.arm, [(-20, 1.1), (-35, 1.5), (-10, 1.95)], 12, c.glow), swollen.leg.skin(c.suit, 10), paw(swollen, c.suit),
               [plate(swollen.leg, band(t, t + 0.1), c.trim, lift=0.02) for t in (0.5, 1.55, 1.72)]).mirrored()
    for x, y, z, size in ((0.3, 0.45, 3.5, 0.15), (-0.15, 0.55, 3.42, 0.19), (0.1, 0.62, 3.05, 0.13)):
        yield gem(np.array((x, y, z)), (x, 1, z - 3), size, c.glow, darker(c.suit))
    if form:
        yield armour.mantle(body, _RAG, darker(_RAG), 1.1, 0.9, 0.55).moved((0, 0.16, -0.1)), armour.pointed_pauldron(body, rise=35)
        yield join(armour.cuisse(swollen, c.accent)).mirrored()
    if form == 2:
        yield wings.webbed(c.trim, _RAG, c.glow, BONE, 1.05)
        yield wings.fan(lambda root, point: shard(root, point, 0.13, [BONE, BONE, c.glow], armour.WING_FACING, 0.7),
                        [(15, 1.9), (42, 1.5), (62, 2.1), (95, 1.5)]).mirrored()
        yield join(blade(arc((0.1, 0.2, 4.3), 0.6, start, end, 5), (0, 0.07, 0.05, 0.08, 0), c.glow) for start, end in ((-110, -10), (10, 70), (85, 140))).on("head")
