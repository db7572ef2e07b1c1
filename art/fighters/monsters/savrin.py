"""Savrin, the winged dragon, mended with copper implants."""

import armour
import wings
from anatomy import Body, claw, core, on_head, paw, tail
from colours import BONE, darker, light, paint, palette
from loft import Loft
from mesh import X, Z, pair
from monsters.features import countershaded, glare, markings, scutes, snout, spines, teeth
from plates import about, band, plate
from rigging import NECK, TAIL
from shapes import blade, feather, gem, horn, shard

AURA = "14ff82"
PALETTES = [
    palette("1fa866 d9803c 13684e f5c890 6effb4"),
    palette("127a58 ee8636 1c4a48 ffd8a0 52ffc0"),
    palette("244c56 22c878 e8822e ffb060 3cff9c"),
]
_BELLY, _GUMS = paint("ead9a0"), paint("9c2c44")


def _head(c, form):
    skull = snout([(-0.2, 0), (-0.12, 0.17), (0.08, 0.24, 0.2, 0.14), (0.26, 0.2, 0.17, 0.08), (0.42, 0.14, 0.1, 0.06),
                   (0.62, 0.125, 0.1, 0.06), (0.73, 0, 0, 0, -0.04)], 0.2, -0.06, squareness=2.4)
    jaw = snout([(-0.05, 0.16), (0.15, 0.18, 0.03, 0.12), (0.4, 0.12, 0.03, 0.08), (0.58, 0.09, 0.03, 0.07), (0.64, 0)], 0.1, -0.42)
    yield skull.skin(lambda angle, t: _GUMS if angle > 150 else c.suit, 12), jaw.skin(lambda angle, t: _GUMS if angle < 60 else _BELLY, 10)
    yield teeth(skull, 122, (0.3, 0.41, 0.52, 0.62), -0.1), teeth(jaw, 60, (0.34, 0.46, 0.57), 0.08)
    yield plate(skull, about(0, (0, -0.1, 0.6), (26, -0.05, 0.3)), c.armour, ridge=0.03, lift=0.02)
    yield pair(glare(skull, 58, 0.16, 0.36, light("ffe23c"), 16),
               blade([(0.06, -0.38, 0.29), (0.15, -0.18, 0.38), (0.27, 0.06, 0.45)], (0.02, 0.06, 0.05, 0), c.accent, Z, thickness=0.7),
               horn([(0.12, 0.0, 0.33), (0.22, 0.25, 0.46), (0.26, 0.48, 0.5), (0.34, 0.68, 0.72)], 0.085,
                    [c.armour, BONE, c.glow if form else BONE]).scaled(0.9 + 0.22 * form, (0.12, 0, 0.33)),
               [feather((0.18, -0.02, z), (0.42, 0.32, z * 2 - 0.1), 0.07, [c.accent, c.armour], X) for z in (0.06, 0.18)])
    yield horn([(0, -0.56, 0.22), (0, -0.62, 0.34), (0, -0.58, 0.42 + 0.06 * form)], 0.055, BONE, 5, 3)


def _implant(body, size):
    c = body.colours
    yield armour.pointed_pauldron(body, size=size, rise=0), armour.bracer(body, flare=0.1), claw(c.suit, c.glow, 1.3)


def build(form, c):
    body = Body(c, chest=1.05, waist=1.12, arms=1.1, forearms=1.25, legs=1.38, shins=1.1)
    neck = Loft([(3.2, 0.34, 0.28, 0.32), (3.45, 0.25, 0.25, 0.25, 0.02), (3.7, 0.2, 0.2, 0.21, 0.08), (3.98, 0.17, 0.17, 0.17, 0.2)], rig=NECK)
    whip = tail([(-0.3, 0.28), (0.5, 0.26), (1.2, 0.21), (2, 0.16), (2.8, 0.115), (3.5, 0.08), (4.2, 0.04)])
    membrane = [(c.armour, c.trim), (c.suit, c.armour), (c.accent, c.glow)][form]
    ridge, bars = (c.glow, c.glow) if form == 2 else (c.armour, darker(c.suit, 0.35))
    yield body.torso.skin(countershaded(darker(c.suit), c.suit, c.suit), 16), neck.skin(c.suit, 10), whip.skin(lambda angle, t: _BELLY if angle > 135 else c.suit, 8)
    yield scutes(body.torso, (1.98, 2.18, 2.38, 2.58, 2.8), 42, _BELLY), scutes(neck, (3.32, 3.48, 3.64, 3.8), 50, _BELLY)
    yield core(body, 8, 1.0, 0.13, setting=c.trim), on_head(_head(c, form), size=1.3, offset=(0, -0.24, 0.2))
    yield spines(body.torso, 180, (2.5, 2.85, 3.2), (0.25, 0.36), ridge, (0, 0, 0.4)), spines(whip, 0, (0.6, 1.3, 2, 2.7, 3.3), (0.34, 0.18), ridge, (0, 0.6, 0))
    yield shard(whip.centre(3.8), whip.centre(5.1), 0.22, c.armour, X, edge=c.glow).on(TAIL)
    yield pair(body.arm.skin(c.suit, 10), body.leg.skin(c.suit, 10), paw(body, c.suit),
               markings(body.leg, (0.2, 0.42, 0.64), bars, -50), markings(body.arm, (0.15, 0.4, 0.65), bars, 20), markings(whip, (0.8, 1.5, 2.2, 2.9), bars, 0, 100, 0.2),
               wings.webbed(darker(c.suit, 0.15), *membrane, BONE, (0.78, 0.95, 1.2)[form]),
               horn([body.leg.at(0, 1.05, -0.05), body.leg.at(0, 0.95, 0.14), body.leg.at(0, 0.75, 0.2)], 0.1, BONE, 5, 3).on("shin.L"))
    if form == 0:
        yield armour.pectorals(body, _BELLY), _implant(body, 0.95), claw(c.suit, size=1.2).mirrored()
        yield plate(body.leg, band(1.4, 1.8), c.armour, c.trim).mirrored()
        return
    yield armour.cuirass(body, point=2.72), pair(_implant(body, 1.0 + 0.08 * form), armour.cuisse(body))
    yield pair(plate(body.leg, band(1.35, 1.85), c.armour, c.trim, rows=2), gem(body.leg.at(90, 1.02, 0.03), X, 0.08, c.glow, c.armour, 6).on("shin.L"))
