"""The guardians' armoury. Pieces for arms and legs are those of the left side."""

import numpy as np

import rigging
from anatomy import fist
from colours import darker
from loft import Loft, rod
from mesh import FRONT, Y, Z, join, pair
from plates import about, band, inlay, plate, stripe
from rigging import PAULDRON, joint
from shapes import gem


def pectorals(body, colour=None, trim=None):
    outline = [(2, 2.88, 3.24), (24, 2.79, 3.32), (52, 2.86, 3.33), (74, 3.04, 3.26)]
    return pair(plate(body.torso, outline, colour or body.colours.armour, trim, lift=0.04, bulge=0.05, rows=3))


def cuirass(body, colour=None, point=2.6):
    """A keeled breastplate that comes to a point over the stomach."""
    outline = about(0, (0, point, 3.2), (24, 2.8, 3.34), (55, 2.86, 3.35), (84, 2.98, 3.12))
    return plate(body.torso, outline, colour or body.colours.armour, body.colours.trim, 0.05, 0.035, 0.035, 0.045)


def chevron(body, colour, low=2.92, depth=0.2):
    """A V across the chest, over whatever lies there."""
    outline = about(0, (0, low, low + depth), (26, low + 0.2, low + 0.17 + depth), (54, 3.36, 3.38))
    return plate(body.torso.padded({0: 0.075}), outline, colour, ridge=0.03, rows=2)


def lames(body, colour=None):
    """Overlapping strips down the stomach."""
    for low in (2.28, 2.44, 2.6):
        outline = about(0, (0, low, low + 0.2), (52, low + 0.13, low + 0.27))
        yield plate(body.torso.padded({low: 0.03, low + 0.25: 0}), outline, colour or body.colours.accent, lift=0.012,
                    ridge=0.015)


def backplate(body, colour=None):
    c = body.colours
    outline = about(180, (0, 2.62, 3.4), (32, 2.84, 3.37), (72, 2.96, 3.24))
    yield plate(body.torso, outline, colour or c.armour, c.trim, 0.045, rows=3)
    yield pair(stripe(body.torso, [(170, 2.86), (146, 3.24)], 9, c.glow, 0.065))
    yield pair(stripe(body.torso, [(58, 2.36), (70, 2.6), (80, 2.9)], 9, c.glow))


def collar(body, colour=None, height=3.72, spread=0.42):
    guide = Loft([(3.28, 0.3, 0.27, 0.3), (3.5, 0.31, 0.26, 0.3), (height, spread, 0.3, spread)])
    outline = about(180, (0, 3.3, height), (70, 3.3, height - 0.03), (135, 3.28, 3.42))
    return plate(guide, outline, colour or body.colours.armour, body.colours.trim, lining=darker(body.colours.suit))


def belt(body, colour=None):
    c = body.colours
    yield plate(body.torso, about(0, (0, 2.12, 2.27), (60, 2.22, 2.34), (180, 2.22, 2.34)), colour or c.trim, lift=0.045)
    yield plate(body.torso, about(0, (0, 1.86, 2.16), (34, 2.08, 2.2)), c.armour, ridge=0.03, rows=2)
    yield gem(body.torso.at(0, 2.22, 0.08), FRONT, 0.065, c.glow, c.armour, 4).on("hips")


def _skirt_guide(body, flare):
    hip = body.torso.at(90, 2.1)[0]
    sections = [(0.6, hip + 0.36 + flare, 0.5 + flare, 0.6 + flare), (1.7, hip + 0.22 + flare / 2, 0.42, 0.44),
                (2.05, hip + 0.13, 0.33, 0.36), (2.28, hip - 0.01, 0.27, 0.27)]
    return Loft(sections, rig=rigging.skirt, squareness=2.4)


def tassets(body, colour=None, hem=1.6, flare=0.1):
    """A pointed plate hung over each hip."""
    c = body.colours
    outline = about(88, (0, hem, 2.26), (42, hem + 0.3, 2.24))
    return pair(plate(_skirt_guide(body, flare), outline, colour or c.armour, c.trim, ridge=0.04, lining=darker(c.suit)))


def coat_tails(body, colour, lining, hem=0.9):
    outline = [(62, 1.9, 2.25), (105, hem + 0.3, 2.26), (140, hem, 2.26), (176, hem + 0.6, 2.26)]
    return pair(plate(_skirt_guide(body, 0.1), outline, colour, body.colours.trim, border=0.05, lining=lining, rows=3))


def tabard(body, colour, hem=1.2):
    outline = about(0, (0, hem, 2.16), (17, hem + 0.22, 2.2))
    return plate(_skirt_guide(body, 0), outline, colour, body.colours.trim, lining=darker(colour), rows=3)


def pointed_pauldron(body, colour=None, size=1.0, rise=12, layers=2):
    """Shells that sweep out to a point, each tucked under the one above."""
    c = body.colours
    sections = [(0, 0.15, 0.08, 0.1), (0.26, 0.31, 0.24, 0.3), (0.52, 0.3, 0.22, 0.28), (0.78, 0.17, 0.12, 0.14), (1, 0.01)]
    guide = rod((0.36, 0.02, 3.25), (1.24, 0.02, 3.25), sections, Z, prow=1.7)
    outline = about(0, (0, 0.02, 1), (60, 0.02, 1), (112, 0.1, 0.97))
    shoulder = joint("upper_arm.L")
    for layer in range(layers):
        shell = plate(guide, outline, c.accent if layer % 2 else colour or c.armour, c.trim, 0.02, ridge=0.01,
                      border=0.045, rows=3)
        shell = shell.scaled(size * 0.88**layer, shoulder).turned(Y, 30 * layer - rise, shoulder)
        yield shell.moved(np.multiply((0.07, 0, -0.07), layer)).on("upper_arm.L" if layer else PAULDRON)


def dome(size=1.0):
    """The surface of a round pauldron, with t from its rim to its crown."""
    centre = np.array((0.66 + 0.1 * (size - 1), 0.02, 3.16))
    radii = [(-0.6, 0.33), (0, 0.33), (0.35, 0.3), (0.65, 0.225), (0.88, 0.12), (1, 0.001)]
    return rod(centre, centre + np.multiply((0.17, 0, 0.29), size), [(t, r * size) for t, r in radii], rig=PAULDRON)


def round_pauldron(body, colour=None, size=1.0):
    c, guide = body.colours, dome(size)
    yield guide.skin(colour or c.armour, 12, span=(0, 1))
    yield plate(guide, about(90, (0, -0.42, 0.06), (60, -0.16, 0.14), (180, -0.1, 0.14)), c.trim, lift=0.03)


def bracer(body, colour=None, flare=0.07, point=0.85):
    """A forearm guard that flares to a point behind the elbow."""
    c, surface = body.colours, body.arm.padded({1.0: flare + 0.03, 1.35: flare * 0.5, 2: 0.02})
    outline = about(120, (0, point, 1.98), (60, 1.18, 1.98), (180, 1.32, 1.98))
    light = stripe(surface, [(85, 1.3), (85, 1.85)], 16, c.glow, 0.04)
    return join(plate(surface, outline, colour or c.armour, c.trim, 0.02, border=0.04, rows=2), light).on("forearm.L")


def gauntlet(body, colour=None, size=1.08, **cut):
    yield bracer(body, colour, **cut)
    yield fist(body.colours.accent, colour or body.colours.armour, size)


def armlet(body, colour=None):
    return plate(body.arm, band(0.4, 0.5), colour or body.colours.trim, lift=0.025)


def cuisse(body, colour=None):
    outline = about(35, (0, 0.1, 0.86), (40, 0.2, 0.72), (75, 0.22, 0.5))
    return plate(body.leg, outline, colour or body.colours.armour, body.colours.trim, 0.03, ridge=0.02, rows=3)


def thigh_flash(body, colour=None):
    yield inlay(body.leg, about(62, (0, 0.05, 0.88), (30, 0.1, 0.5)), colour or body.colours.armour)
    yield stripe(body.leg, [(8, 0.2), (22, 0.8)], 8, body.colours.glow)


def boot(body, colour=None, knee=0.74, flare=0.04):
    """A greave with a pointed knee guard, and an armoured foot."""
    c, colour = body.colours, colour or body.colours.armour
    shin = body.leg.padded({1.1: flare, 1.7: 0.02, 2.05: 0.07})
    outline = about(0, (0, 1.1, 1.94), (90, 1.14, 2.04), (180, 1.32, 2.0))
    kneecap = body.leg.padded({0.7: 0.1, 1.0: 0.09, 1.35: flare + 0.01})
    yield join(
        plate(shin, outline, colour, c.trim, 0.02, border=0.04, rows=3),
        plate(kneecap, about(0, (0, knee, 1.36), (52, 1.0, 1.14)), c.accent, c.trim, ridge=0.05, border=0.028, rows=2),
        stripe(shin, [(50, 1.36), (42, 1.82)], 14, c.glow, 0.04),
    ).on("shin.L")
    yield body.foot.skin(lambda angle, t: darker(c.suit) if angle > 95 else c.accent if t > 0.33 else colour, 12, 50)


def mantle(body, colour, lining, hem=0.75, width=1.0, tatters=0.14):
    """A cloak from the shoulders, its hem cut into points."""
    sections = [(0.4, 1.15 * width, 0.1, 0.62, -0.42), (1.75, 0.92 * width, 0.1, 0.48, -0.3),
                (2.6, 0.76, 0.1, 0.42, -0.18), (3.2, 0.62, 0.1, 0.4, -0.08), (3.45, 0.4, 0.1, 0.28, -0.04)]
    guide = Loft(sections, rig=rigging.CAPE)
    outline = about(180, *[(13 * i, hem + tatters * (i % 2) + 0.006 * i * i, 3.44) for i in range(7)])
    return plate(guide, outline, colour, body.colours.trim, border=0.07, lining=lining, rows=4)


WING_FACING = (0.57, -0.82, 0)


def aft(out, up):
    """A point in the plane of the left wing, which is swept back so that it shows from the side as well."""
    return joint("wing.L") + out * np.array((0.82, 0.57, 0)) + up * Z


def spoke(out, up, degrees, length):
    """Both ends of a line in the wing's plane, at an angle from straight up."""
    angle = np.radians(degrees)
    return aft(out, up), aft(out + length * np.sin(angle), up + length * np.cos(angle))
