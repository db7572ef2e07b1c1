"""Ombrith, the one-eyed war machine."""

import numpy as np

from anatomy import Body, core, on_head, on_wrist
from armour import WING_FACING, aft
from colours import RECESS, STEEL, light, paint, palette
from loft import rod
from mesh import FRONT, X, Z, join, pair
from monsters.features import scutes, snout
from plates import about, band, inlay, plate
from rigging import PAULDRON, joint
from shapes import blade, flame, gem, horn, spike, turning

AURA = "ffd70f"
PALETTES = [
    palette("444c5e 8290a8 f7c61a aab6c8 ff4a2a"),
    palette("383e4e f7bf14 5a667e 4a5468 ff3c28"),
    palette("3a4054 c4cedd ffd21e 66728c ff5a14"),
]
_HAZARD_YELLOW, _HAZARD_DARK = paint("ffd21e"), paint("2c2c3a")
_HULL = [(1.85, 0.02), (1.88, 0.22, 0.2), (2.15, 0.42, 0.3), (2.3, 0.4, 0.28), (2.32, 0.26, 0.22), (2.62, 0.28, 0.24),
         (2.66, 0.46, 0.38), (3.0, 0.64, 0.54, 0.5), (3.3, 0.64, 0.46, 0.5), (3.46, 0.48, 0.28, 0.4), (3.47, 0.02)]


def _casing(start, end, width, depth, taper=1.0, **options):
    """A chamfered housing."""
    sizes = [(0, 0), (0, 0.75), (0.12, 1), (0.86, taper), (1, taper * 0.75), (1, 0)]
    return rod(start, end, [(t, width * size, depth * size) for t, size in sizes], squareness=4, **options)


def _hazard_band(loft, low, high):
    yield inlay(loft, band(low, high), _HAZARD_YELLOW, 0.012)
    for angle in range(0, 360, 45):
        yield inlay(loft, [(angle, low, low), (angle + 14, low, high), (angle + 24, low, high),
                           (angle + 38, high, high)], _HAZARD_DARK, 0.024)


def _barrel(start, direction, length, radius, c):
    profile = [(0, 0), (1.5, 0), (1.5, 0.35), (1, 0.4), (1, 0.82), (1.35, 0.84), (1.35, 1), (0.85, 1), (0, 0.95)]
    colours = [c.suit, c.armour, c.suit, c.trim, c.suit, c.accent, c.suit, c.glow]
    return turning(start, direction, np.multiply(profile, (radius, length)), colours, 8)


def _head(c, form):
    drum = snout([(-0.3, 0), (-0.28, 0.2), (-0.1, 0.31, 0.27), (0.26, 0.31, 0.27), (0.32, 0.26, 0.24), (0.32, 0)], 0.2,
                 squareness=2.6)
    yield drum.skin(lambda angle, t: RECESS if t > 0.3 else c.suit, 12, 40)
    cowl = snout([(-0.34, 0.2, 0.2), (-0.1, 0.34, 0.32), (0.24, 0.34, 0.3), (0.62, 0.3, 0.16)], 0.2, squareness=2.6,
                 prow=1.8)
    yield plate(cowl, about(0, (0, -0.3, 0.58), (50, -0.28, 0.44), (105, -0.14, 0.2)), c.armour, c.accent, 0.03,
                ridge=0.02, border=0.06, lining=c.suit)
    lens = [(0.22, 0), (0.2, 0.05), (0.17, 0.05), (0.12, 0.11), (0.06, 0.135), (0, 0.14)]
    yield turning((0, -0.32, 0.18), FRONT, lens, [STEEL, RECESS, c.glow, c.hot, light("fff8e0")], 14)
    yield pair(
        gem(drum.at(100, 0.02, 0.07), X, 0.07, c.glow, c.trim, 6),
        blade([(0.24, -0.15, 0.02), (0.2, -0.36, -0.08), (0.08, -0.5, -0.1)], (0.09, 0.07, 0), c.trim, X,
              thickness=0.5))
    aerial = blade([(0.33, 0.05, 0.25), (0.44, 0.34, 0.9)], (0.08, 0.06, 0), [c.suit, c.accent], X, steps=2)
    yield pair(aerial) if form else aerial


def _pincer(c):
    talon = blade([(0.12, 0, 0.05), (0.24, 0, 0.28), (0.05, 0, 0.56)], (0.07, 0.1, 0.07, 0), STEEL, FRONT,
                  thickness=0.8)
    hub = turning((0, 0, 0), Z, [(0.17, -0.05), (0.19, 0.12), (0.09, 0.16), (0, 0.2)], [c.suit, c.suit, c.glow], 8)
    return on_wrist(hub, [talon.turned(Z, angle) for angle in (0, 120, 240)], size=1.15)


def _hinge(bone, radius, c):
    profile = [(0, -1.15), (0.5, -1.15), (1, -1), (1, 1), (0.5, 1.15), (0, 1.15)]
    return turning(joint(bone), X, np.multiply(profile, radius), [c.glow, c.trim, c.suit, c.trim, c.glow], 8).on(bone)


def _missile_pod(c):
    pod = _casing((0.62, 0.4, 0), (0.62, -0.5, 0), 0.29, 0.27, front=Z)
    missiles = [spike((x, -0.48, z), (x, -0.78, z), 0.09, c.glow, 6) for x in (0.5, 0.74) for z in (-0.11, 0.11)]
    level = join(pod.skin(c.armour, 16, 35), _hazard_band(pod, 0.55, 0.8), missiles)
    return level.turned(X, -52).moved((0, 0.55, 3.85))


def _jet_wing(c):
    wing = rod(aft(0, 0), aft(1.9, 0.75), [(0, 0.1, 0.42), (0.9, 0.06, 0.24, 0.2), (1, 0.04, 0.02, 0.2), (1, 0)], Z,
               squareness=3)
    yield wing.skin(c.armour, 8, 35), plate(wing, band(0.68, 0.82), c.accent, lift=0.03)
    yield _barrel(aft(0.75, 0.6), aft(0.3, -1) - aft(0, 0), 0.95, 0.15, c)
    yield flame(aft(1.0, -0.22), aft(1.35, -1.4), 0.2, c, WING_FACING)


def _hull(body):
    c, hull = body.colours, body.torso
    yield hull.skin(lambda angle, t: c.suit if t < 2.66 else c.armour, 16, 35), body.neck.skin(c.suit, 6)
    yield scutes(hull, (2.34, 2.44, 2.54, 2.64), 120, c.trim), core(body, 8, 1.0, 0.15, 2.98, 0.06, c.suit)
    yield plate(hull, about(0, (0, 1.88, 2.28), (30, 2.05, 2.28)), c.accent, ridge=0.05)
    yield pair(plate(hull, [(24, 2.8, 3.3), (62, 2.9, 3.3)], c.suit, c.accent, 0.04))
    yield pair(inlay(hull, [(30, z, z + 0.04), (54, z + 0.03, z + 0.07)], c.glow, 0.06) for z in (2.95, 3.05, 3.15))
    hose = horn([(0.2, 0.3, 2.7), (0.42, 0.42, 2.45), (0.28, 0.26, 2.2)], (0.05, 0.05), c.accent, 5, 4)
    yield pair(hose.on(hull.rig))


def _arm(body, form):
    c, bulk = body.colours, 1 + 0.12 * form
    shoulder = _casing((0.62, 0.02, 3.3), (0.62 + 0.62 * bulk, 0.02, 3.36), 0.36 * bulk, 0.27 * bulk, 0.85, front=Z)
    forearm = _casing(body.arm.centre(1.18), body.arm.centre(2.02), 0.21 * bulk, 0.23 * bulk, 1.15)
    yield body.arm.skin(c.suit, 8, span=(-0.3, 1.2)), _hinge("forearm.L", 0.16, c), _pincer(c)
    yield join(shoulder.skin(c.armour, 16, 35), _hazard_band(shoulder, 0.55, 0.82)).on(PAULDRON)
    yield join(forearm.skin(c.armour, 8, 35), plate(forearm, band(0.62, 0.84), c.accent, lift=0.05)).on("forearm.L")
    if form:
        yield _barrel(forearm.at(90, 0.1, 0.06), body.arm.centre(2) - body.arm.centre(1), 0.8, 0.07, c).on("forearm.L")


def _leg(body):
    c, shin = body.colours, _casing(body.leg.centre(1.14), body.leg.centre(2.0), 0.23, 0.27, 1.25)
    knee_guard = plate(shin, about(0, (0, -0.28, 0.42), (42, -0.05, 0.28)), c.accent, lift=0.06, ridge=0.05)
    yield body.leg.skin(c.suit, 8, span=(-0.3, 1.2)), _hinge("shin.L", 0.19, c)
    yield plate(body.leg, about(40, (0, 0.12, 0.78), (75, 0.2, 0.66)), c.armour, c.trim, 0.07).on("thigh.L")
    yield join(shin.skin(c.armour, 16, 35), _hazard_band(shin, 0.6, 0.82), knee_guard).on("shin.L")
    yield body.foot.skin(lambda angle, t: c.accent if t > 0.33 else c.suit, 8, 30)


def build(form, c):
    body = Body(c, arms=0.8, legs=0.9, shins=1.5, torso=_HULL, squareness=3.2)
    yield _hull(body), pair(_arm(body, form), _leg(body)), on_head(_head(c, form), size=1.2, offset=(0, -0.2, 0.08))
    if form == 0:
        yield pair(_barrel((0.3, 0.52, 2.9), (0.1, 0.3, 1), 1.15, 0.1, c))
    elif form == 1:
        yield pair(_missile_pod(c))
    else:
        yield pair(_barrel((0.6, 0.75, 3.3), (0.1, -0.62, 1), 2.0, 0.15, c), join(_jet_wing(c)).on("wing.L"))
