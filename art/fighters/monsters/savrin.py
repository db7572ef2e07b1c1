"""Savrin, the winged dragon, mended with copper implants."""

import armour
import wings
from anatomy import Body, claw, core, on_head, paw, tail
from colours import BONE, darker, light, paint, palette
from loft import Loft
from mesh import X, Z, join, pair
from monsters.features import GUMS, countershaded, glare, mandible, markings, scutes, snout, spines, teeth
from plates import about, band, plate
from rigging import NECK, TAIL
from shapes import blade, feather, gem, horn, shard

AURA = "14ff82"
PALETTES = [
    palette("1fa866 d9803c 13684e f5c890 6effb4"),
    palette("127a58 ee8636 1c4a48 ffd8a0 52ffc0"),
    palette("244c56 22c878 e8822e ffb060 3cff9c"),
]
_BELLY = paint("ead9a0")
_SKULL = snout([
    (-0.2, 0), (-0.12, 0.17), (0.08, 0.24, 0.2, 0.14), (0.26, 0.2, 0.17, 0.08), (0.42, 0.14, 0.1, 0.06),
    (0.62, 0.125, 0.1, 0.06), (0.73, 0, 0, 0, -0.04),
], 0.2, -0.1, squareness=2.4)
_JAW = snout([
    (-0.05, 0.16), (0.15, 0.18, 0.03, 0.12), (0.4, 0.12, 0.03, 0.08), (0.58, 0.09, 0.03, 0.07), (0.64, 0),
], 0.1, -0.44)
_NECK = Loft([
    (3.2, 0.34, 0.28, 0.32), (3.45, 0.25, 0.25, 0.25, 0.02), (3.7, 0.2, 0.2, 0.21, 0.08), (3.98, 0.17, 0.17, 0.17, 0.2),
], rig=NECK)
_TAIL = tail([(-0.3, 0.28), (0.5, 0.26), (1.2, 0.21), (2, 0.16), (2.8, 0.115), (3.5, 0.08), (4.2, 0.04)])


def _head(c, form):
    brow = [(0.06, -0.38, 0.275), (0.15, -0.18, 0.375), (0.27, 0.06, 0.45)]
    antler = [(0.12, 0.0, 0.33), (0.22, 0.25, 0.46), (0.26, 0.48, 0.5), (0.34, 0.68, 0.72)]
    yield _SKULL.skin(lambda angle, t: GUMS if angle > 150 else c.suit, 12), mandible(_JAW, GUMS, _BELLY)
    yield teeth(_SKULL, 122, (0.3, 0.41, 0.52, 0.62), -0.1), teeth(_JAW, 60, (0.34, 0.46, 0.57), 0.08)
    yield plate(_SKULL, about(0, (0, -0.1, 0.6), (26, -0.05, 0.3)), c.armour, ridge=0.03, lift=0.02)
    yield horn([(0, -0.56, 0.2), (0, -0.62, 0.31), (0, -0.58, 0.39 + 0.06 * form)], 0.055, BONE, 5, 3)
    yield pair(
        glare(_SKULL, 58, 0.16, 0.36, light("ffe23c"), 16),
        blade(brow, (0.02, 0.06, 0.05, 0), c.accent, Z, thickness=0.7),
        horn(antler, 0.085, [c.armour, BONE, c.glow if form else BONE]).scaled(0.9 + 0.22 * form, antler[0]),
        [feather((0.18, -0.02, z), (0.42, 0.32, z * 2 - 0.1), 0.07, [c.accent, c.armour], X) for z in (0.06, 0.18)],
    )


def _hide(body, crest, stripes):
    c = body.colours
    spur = horn(body.leg.at(0, (1.05, 0.95, 0.75), (-0.05, 0.14, 0.2)), 0.1, BONE, 5, 3).on("shin.L")
    yield body.torso.skin(countershaded(darker(c.suit), c.suit, c.suit), 16), _NECK.skin(c.suit, 10)
    yield _TAIL.skin(lambda angle, t: _BELLY if angle > 135 else c.suit, 8)
    yield scutes(body.torso, (1.98, 2.18, 2.38, 2.58, 2.8), 42, _BELLY)
    yield scutes(_NECK, (3.32, 3.48, 3.64, 3.8), 50, _BELLY)
    yield spines(body.torso, 180, (2.5, 2.85, 3.2), (0.25, 0.36), crest, (0, 0, 0.4))
    yield spines(_TAIL, 0, (0.6, 1.3, 2, 2.7, 3.3), (0.34, 0.18), crest, (0, 0.6, 0))
    yield pair(body.arm.skin(c.suit, 10), body.leg.skin(c.suit, 10), paw(body, c.suit), spur)
    yield pair(
        markings(body.leg, (0.2, 0.42, 0.64), stripes, -50),
        markings(body.arm, (0.15, 0.4, 0.65), stripes, 20),
        markings(_TAIL, (0.8, 1.5, 2.2, 2.9), stripes, 0, 100, 0.2),
    )


def _arm_implant(body, size):
    c = body.colours
    cable = body.arm.at(150, (0.1, 0.6, 1.25), (0, 0.2, 0.03))
    yield armour.pointed_pauldron(body, size=size, rise=0), armour.bracer(body, flare=0.1), claw(c.suit, c.glow, 1.3)
    yield horn(cable, (0.04, 0.04), c.glow, 4, 4).on(body.arm.rig)


def _leg_implant(body):
    c = body.colours
    yield plate(body.leg, band(1.35, 1.85), c.armour, c.trim, rows=2)
    yield gem(body.leg.at(90, 1.02, 0.03), X, 0.08, c.glow, c.armour, 6).on("shin.L")


def build(form, c):
    body = Body(c, chest=1.05, waist=1.12, arms=1.1, forearms=1.25, legs=1.38, shins=1.1)
    skin, hem, span = [(c.armour, c.trim, 0.78), (c.suit, c.armour, 0.95), (c.accent, c.glow, 1.2)][form]
    yield _hide(body, c.glow, c.glow) if form == 2 else _hide(body, c.armour, darker(c.suit, 0.35))
    yield core(body, 8, 1.0, 0.13, setting=c.trim), on_head(_head(c, form), size=1.3, offset=(0, -0.24, 0.2))
    yield shard(_TAIL.centre(3.8), _TAIL.centre(5.1), 0.22, c.armour, X, edge=c.glow).on(TAIL)
    yield pair(wings.webbed(darker(c.suit, 0.15), skin, hem, BONE, span))
    if form:
        yield armour.cuirass(body, point=2.72)
        yield pair(_arm_implant(body, 1.0 + 0.08 * form), _leg_implant(body), armour.cuisse(body))
    else:
        yield armour.pectorals(body, _BELLY), _arm_implant(body, 0.95)
        yield join(claw(c.suit, size=1.2), _leg_implant(body)).mirrored()
