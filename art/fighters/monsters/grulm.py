"""Grulm, a crooked imitation of a guardian, stitched together from scraps."""

from functools import partial
from itertools import product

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
    palette("a0a2a4 7c8a62 5a5464 c9c2a4 c8ff3c"),
    palette("4e4c5a a4cc2e b0602e d4ccb0 c0ff2e"),
    palette("56702e b9bcb8 46404e 8a6a48 b4ff1e"),
]
_RAG = paint("6e5a66")
_TORSO = [
    (1.84, 0.02), (1.95, 0.26, 0.2), (2.12, 0.39, 0.3, 0.26), (2.34, 0.36, 0.36, 0.2), (2.58, 0.31, 0.24, 0.24),
    (2.85, 0.48, 0.33, 0.44), (3.1, 0.58, 0.35, 0.6), (3.35, 0.52, 0.24, 0.62), (3.58, 0.3, 0.06, 0.48),
    (3.68, 0.01, 0.01, 0.01, -0.28),
]
_SKULL = Loft([
    (-0.16, 0, 0, 0, 0.16), (-0.1, 0.15, 0.14, 0.12, 0.1), (0.06, 0.24, 0.25, 0.2, 0.03), (0.22, 0.23, 0.25),
    (0.36, 0.23, 0.25), (0.47, 0.16, 0.18), (0.53, 0),
])
# Where each nail stands in the pauldron, and how far it sticks out. Later forms have more of them.
_NAILS = [(30, 0.6, 0.3), (110, 0.8, 0.5), (90, 0.35, 0.35), (190, 0.55, 0.4), (300, 0.7, 0.45)]


def _patch(loft, angle, t, reach, height, colour):
    """A scrap riveted on askew."""
    outline = [(angle - reach, t - height * 0.6, t + height), (angle + reach, t - height, t + height * 0.55)]
    yield plate(loft, outline, colour, lift=0.03, rows=2)
    for across, up in product((-1, 1), repeat=2):
        place = angle + reach * 0.68 * across, t + height * (0.5 * up - 0.15 * across)
        yield stud(loft.at(*place, 0.03), loft.normal(*place), 0.028, STEEL, 4).on(loft.rig)


def _bandages(loft, ts, colour):
    return [plate(loft, band(t, t + 0.11), colour, lift=0.02) for t in ts]


def _grin(c):
    yield inlay(_SKULL, about(0, (0, -0.07, 0.1), (40, -0.03, 0.11), (78, 0.14, 0.17)), RECESS)
    yield inlay(_SKULL, about(0, (0, -0.01, 0.03), (55, 0.055, 0.075)), c.glow, 0.022)
    for index, angle in enumerate(range(-54, 55, 13)):
        height, length = (0.11, -0.11) if index % 2 else (-0.06 + abs(angle) / 700, 0.1)
        root = _SKULL.at(angle, height, 0.025)
        yield spike(root, root + Z * length + 0.02 * FRONT, 0.03, BONE)


def _odd_eyes(c):
    yield gem(_SKULL.at(32, 0.28), _SKULL.normal(32, 0.28), 0.085, c.hot, RECESS, 10)
    yield stud(_SKULL.at(29, 0.28, 0.065), FRONT, 0.024, RECESS)
    yield inlay(_SKULL, [(-66, 0.2, 0.32), (-8, 0.16, 0.25)], RECESS)
    yield inlay(_SKULL, [(-56, 0.25, 0.29), (-36, 0.2, 0.27), (-14, 0.195, 0.215)], c.hot, 0.026)


def _head(c, form):
    face, helm = (c.armour, c.accent) if form == 2 else (c.trim, c.armour)
    half_helm = [(-180, 0.1, 0.5), (-85, 0.14, 0.5), (-45, 0.33, 0.51), (-5, 0.24, 0.52), (12, 0.42, 0.52)]
    bent = [(-0.15, 0, 0.42), (-0.36, 0.05, 0.55), (-0.3, 0.1, 0.78), (-0.5 - 0.08 * form, 0.1, 0.85 + 0.14 * form)]
    stump = turning((0.15, 0, 0.42), (1, 0, 1), [(0.09, 0), (0.07, 0.18), (0, 0.14)], [c.accent, c.glow], 6)
    yield _SKULL.skin(face, 12), plate(_SKULL, half_helm, helm), _grin(c), _odd_eyes(c)
    yield horn(bent, 0.09, [c.accent, BONE, BONE]), stump


def _trunk(body):
    """Half a breastplate, bare glowing ribs on the other side, and boils on the hump."""
    c, torso = body.colours, body.torso
    breastplate = [(0, 2.85, 3.24), (26, 2.76, 3.32), (50, 2.95, 3.3), (74, 2.9, 3.26)]
    sagging_belt = [(-180, 2.14, 2.24), (-70, 2.04, 2.16), (70, 2.2, 2.3), (180, 2.14, 2.24)]
    yield torso.skin(c.suit, 14), body.neck.skin(c.accent, 8), plate(torso, breastplate, c.armour, c.trim, bulge=0.04)
    yield core(body, 5, 1.0, 0.14).turned(Y, 14, (0, 0, 2.5)).moved((-0.06, 0, 0))
    yield _patch(torso, 14, 2.42, 26, 0.12, c.accent), _patch(torso, 150, 3.1, 22, 0.22, c.armour)
    yield plate(torso, sagging_belt, _RAG), armour.tabard(body, _RAG, 1.4)
    for z in (2.7, 2.84, 2.98, 3.12):
        yield inlay(torso, [(-80, z + 0.1, z + 0.13), (-40, z, z + 0.06), (-12, z + 0.04, z + 0.06)], c.glow)
    for x, y, z, size in ((0.3, 0.45, 3.5, 0.15), (-0.15, 0.55, 3.42, 0.19), (0.1, 0.62, 3.05, 0.13)):
        yield gem((x, y, z), (x, 1, z - 3), size, c.glow, darker(c.suit))


def _scrawny_side(body, form):
    c = body.colours
    yield body.arm.skin(c.suit, 10), _bandages(body.arm, (1.4, 1.58, 1.76), c.trim)
    yield claw(c.suit, c.glow if form else BONE, 1.25 + 0.15 * form)
    yield body.leg.skin(c.suit, 10, span=(-1, 1.2)), _patch(body.leg, 20, 0.45, 36, 0.16, c.accent), armour.boot(body)
    if form:
        yield armour.pointed_pauldron(body, rise=35)
    if form == 2:
        yield wings.webbed(c.trim, _RAG, c.glow, BONE, 1.05)


def _swollen_side(c, form):
    swelling, pauldron = 1.65 + 0.15 * form, 1.15 + 0.17 * form
    body, dome = Body(c, arms=1.25, forearms=swelling, legs=1.05), armour.dome(pauldron)
    yield body.arm.skin(lambda angle, t: c.suit if t < 1 else c.armour, 12), fist(c.armour, c.accent, swelling)
    yield _patch(body.arm, 50, 1.5, 34, 0.22, c.trim)
    yield stripe(body.arm, [(-20, 1.1), (-35, 1.5), (-10, 1.95)], 12, c.glow)
    yield body.leg.skin(c.suit, 10), paw(body, c.suit), _bandages(body.leg, (0.5, 1.55, 1.72), c.trim)
    yield armour.round_pauldron(body, c.accent, pauldron)
    for angle, t, length in _NAILS[: 2 + 2 * form]:
        yield spike(dome.at(angle, t, -0.05), dome.at(angle + 15, t, length), 0.06, STEEL).on(PAULDRON)
    if form:
        yield armour.cuisse(body, c.accent)
    if form == 2:
        bone = partial(shard, width=0.13, colours=[BONE, BONE, c.glow], facing=armour.WING_FACING, thickness=0.7)
        yield wings.fan(bone, [(15, 1.9), (42, 1.5), (62, 2.1), (95, 1.5)])


def _broken_halo(c):
    for start, end in ((-110, -10), (10, 70), (85, 140)):
        yield blade(arc((0.1, 0.2, 4.3), 0.6, start, end, 5), (0, 0.07, 0.05, 0.08, 0), c.glow).on("head")


def build(form, c):
    body = Body(c, arms=0.68, forearms=0.8, legs=0.82, torso=_TORSO)
    yield _trunk(body), _scrawny_side(body, form), join(_swollen_side(c, form)).mirrored()
    yield on_head(join(_head(c, form)).turned(Y, 14), size=1.3, offset=(0, -0.2, 0))
    if form:
        yield armour.mantle(body, _RAG, darker(_RAG), 1.1, 0.9, 0.55).moved((0, 0.16, -0.1))
    if form == 2:
        yield _broken_halo(c)
