"""Hallex, the horned brute: slabs of rock over a body of lava."""

from anatomy import Body, core, fist, on_head, paw, tail
from armour import dome
from colours import BONE, darker, lighter, palette
from mesh import Z, pair
from monsters.features import glare, mandible, snout, teeth
from plates import crust
from rigging import TAIL
from shapes import blade, flame, horn, shard, turning

AURA = "ff6a0a"
PALETTES = [
    palette("5e5766 827884 433c4c e8d8b8 ff7a14"),
    palette("4a4258 9a4a34 38324a ffb060 ff5a0f"),
    palette("483c50 6c586c 33293a f4e4c0 ff8a14"),
]
_TORSO = [
    (1.8, 0.05), (1.95, 0.4, 0.3), (2.25, 0.52, 0.42, 0.36), (2.6, 0.62, 0.5, 0.46), (2.95, 0.74, 0.52, 0.62),
    (3.3, 0.74, 0.4, 0.68), (3.6, 0.52, 0.18, 0.56), (3.78, 0.03, 0.02, 0.05, -0.25),
]
_SKULL = snout([
    (-0.2, 0), (-0.12, 0.22), (0.1, 0.3, 0.27, 0.14), (0.3, 0.26, 0.2, 0.1), (0.46, 0.19, 0.08, 0.09), (0.5, 0),
], 0.24, -0.1, squareness=2.6)
_JAW = snout([
    (-0.05, 0.2), (0.15, 0.31, 0.05, 0.17), (0.42, 0.26, 0.04, 0.16), (0.55, 0.18, 0.04, 0.1), (0.57, 0),
], 0.04, -0.22, squareness=3)
_TAIL = tail([(-0.2, 0.26), (1, 0.22), (2, 0.15), (2.5, 0)])


def _head(c, form):
    brow = [(0.0, -0.42, 0.32), (0.15, -0.31, 0.43), (0.34, -0.14, 0.48)]
    tusk = [(0.22, -0.42, -0.08), (0.3, -0.5, 0.04), (0.29, -0.5, 0.2)]
    great_horn = [(0.2, -0.05, 0.36), (0.5, 0.02, 0.46), (0.68, -0.08, 0.76), (0.54, -0.3, 1.05)]
    gullet = turning((0, -0.15, 0.06), Z, [(0.21, -0.08), (0.21, 0.1)], c.glow, 8)
    yield _SKULL.skin(lighter(c.suit, 0.14), 10, 25), mandible(_JAW, c.glow, c.suit, 25), gullet
    yield teeth(_JAW, 70, (0.3, 0.52), 0.1), teeth(_SKULL, 118, (0.3, 0.44), -0.08)
    yield pair(
        glare(_SKULL, 50, 0.2, 0.42, c.hot, 20),
        blade(brow, (0.04, 0.09, 0.07, 0), c.accent, Z, thickness=0.7),
        horn(tusk, 0.06, BONE, 5, 3),
        horn(great_horn, 0.15, [c.accent, c.trim, c.glow if form else c.trim],
             7).scaled(0.85 + 0.17 * form, great_horn[0]),
    )
    if form:
        yield horn([(0, -0.4, 0.25), (0, -0.52, 0.4), (0, -0.5, 0.56)], 0.075, c.trim, 5, 3)


def _rock(body, shoulder, seam):
    c = body.colours
    yield body.torso.skin(c.glow, 14), crust(body.torso, (1.9, 2.25, 2.6, 2.98, 3.36, 3.7), 8, c.suit, 0.1, seam)
    yield _TAIL.skin(c.glow, 6), crust(_TAIL, (0.1, 0.9, 1.7, 2.4), 4, c.suit, 0.09, seam)
    yield pair(
        shoulder.skin(c.glow, 8),
        crust(shoulder, (-0.35, 0.35, 0.93), 5, c.armour, 0.11, seam),
        body.arm.skin(lambda angle, t: c.glow if t > 1.14 else c.suit, 8, 40),
        crust(body.arm, (1.1, 1.55, 2.0), 5, c.armour, 0.11, seam),
        fist(c.suit, c.armour, 1.8),
        body.leg.skin(lambda angle, t: c.glow if t > 1.13 or 0.25 < t < 0.82 else c.accent, 8, 40),
        crust(body.leg, (0.14, 0.86), 5, c.suit, 0.08, seam),
        crust(body.leg, (1.08, 1.52, 1.98), 5, c.armour, 0.09, seam),
        paw(body, c.suit, c.accent),
    )


def _crystal(c, root, point, width):
    return shard(root, point, width, [c.accent, c.accent, c.glow], (0.7, -0.7, 0), 0.9)


def _outcrop(c, loft, angle, t, length, width):
    return _crystal(c, loft.at(angle, t, -0.2), loft.at(angle, t, length) + 0.2 * Z, width).on(loft.rig)


def _obsidian(body, shoulder):
    c = body.colours
    yield pair(_outcrop(c, shoulder, *place, 0.19) for place in ((130, 0.8, 0.8), (90, 0.3, 0.6), (180, 0.4, 0.7)))
    yield pair(_crystal(c, *body.arm.at(130, (1.6, 1.0), (-0.1, 0.55)), 0.16).on("forearm.L"))
    for angle in (0, 100, -100):
        yield _crystal(c, _TAIL.centre(2.1), _TAIL.centre(2.7) + _TAIL.normal(angle, 1.5) * 0.45, 0.15).on(TAIL)


def _volcano(c):
    crater = [(0.4, 0), (0.24, 0.6), (0.27, 0.85), (0, 0.75)]
    yield turning((0.36, 0.5, 3.3), (0.3, 0.4, 1), crater, [c.suit, darker(c.armour), c.glow], 6)
    for point in ((0.7, 1.1, 5.2), (1.3, 1.35, 4.9)):
        yield flame((0.58, 0.8, 4.0), point, 0.24, c, (0.7, -0.7, 0))


def build(form, c):
    body = Body(c, arms=1.3, forearms=1.85, legs=1.25, shins=1.6, torso=_TORSO)
    shoulder = dome(1.3 + 0.1 * form)
    yield _rock(body, shoulder, seam=0.11 + 0.025 * form), core(body, 5, 1.0, 0.17, 2.92, 0.13, c.accent)
    yield on_head(_head(c, form), size=1.3, offset=(0, -0.28, -0.02))
    if form:
        yield _obsidian(body, shoulder)
    if form == 1:
        yield [_outcrop(c, body.torso, 180, *place, 0.24) for place in ((2.6, 0.55), (3.05, 0.85), (3.5, 0.9))]
    if form == 2:
        yield pair(_volcano(c))
