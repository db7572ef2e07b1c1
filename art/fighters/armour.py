"""The guardians' armoury. Pieces for arms and legs are those of the left side."""

import numpy as np

import rigging
from anatomy import fist
from colours import darker
from loft import Loft, rod
from mesh import FRONT, Y, Z, join, pair
from plates import about, inlay, plate, stripe
from rigging import PAULDRON, joint
from shapes import blade, turning

_KNEE = rigging.chain("thigh.L", ("shin.L", 0.4))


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
        shade = darker(colour or body.colours.accent, 2.6 - low)
        yield plate(body.torso.padded({low: 0.045, low + 0.25: 0}), outline, shade, lift=0.012, ridge=0.015)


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
    yield plate(body.torso, about(0, (0, 2.12, 2.27), (60, 2.22, 2.34), (180, 2.22, 2.34)), colour or c.trim,
                lift=0.045)
    yield plate(body.torso.padded({0: 0.03}), about(0, (0, 1.9, 2.3), (22, 2.12, 2.33)), c.armour, c.trim, ridge=0.04,
                rows=2)


def _skirt_guide(body, flare):
    hip = body.torso.at(90, 2.1)[0]
    sections = [(0.6, hip + 0.36 + flare, 0.5 + flare, 0.6 + flare), (1.7, hip + 0.22 + flare / 2, 0.42, 0.44),
                (2.05, hip + 0.13, 0.33, 0.36), (2.28, hip - 0.01, 0.27, 0.27)]
    return Loft(sections, rig=rigging.skirt, squareness=2.4)


def tassets(body, colour=None, hem=1.6, flare=0.1):
    """A pointed plate hung over each hip."""
    c = body.colours
    outline = about(88, (0, hem, 2.26), (42, hem + 0.3, 2.24))
    return pair(plate(_skirt_guide(body, flare), outline, colour or c.armour, c.trim, ridge=0.04,
                      lining=darker(c.suit)))


def coat_tails(body, colour, lining, hem=0.9):
    outline = [(62, 1.9, 2.25), (105, hem + 0.3, 2.26), (140, hem, 2.26), (176, hem + 0.6, 2.26)]
    return pair(plate(_skirt_guide(body, 0.1), outline, colour, body.colours.trim, border=0.05, lining=lining, rows=3))


def tabard(body, colour, hem=1.2):
    outline = about(0, (0, hem, 2.16), (19, hem + 0.22, 2.2))
    return plate(_skirt_guide(body, 0), outline, colour, body.colours.trim, lining=darker(colour),
                 rows=3).on(rigging.BETWEEN_LEGS)


def pointed_pauldron(body, colour=None, size=1.0, rise=12, layers=2):
    """Keeled shells that sweep out to an upturned point, each tucked under the one above."""
    c = body.colours
    sections = [(0, 0.17, 0.16, 0.1, 0.06), (0.22, 0.33, 0.39, 0.3), (0.46, 0.34, 0.39, 0.28),
                (0.72, 0.22, 0.25, 0.14, 0.1), (1, 0.005, 0.005, 0.005, 0.36)]
    guide = rod((0.36, 0.02, 3.1), (1.26, 0.02, 3.1), sections, Z, prow=1.7)
    outline = about(0, (0, 0.03, 1), (60, 0.03, 1), (90, 0.1, 0.99))
    shoulder = joint("upper_arm.L")
    for layer in range(layers):
        shell = plate(guide, outline, c.accent if layer else colour or c.armour, c.trim, 0.02, ridge=0.015, border=0.06,
                      lining=darker(c.suit) if layer == 0 else None, rows=4 - layer)
        if layer == 0:
            shell += join(stripe(guide, [(side * 52, 0.26), (side * 44, 0.76)], 13, c.glow, 0.045) for side in (-1, 1))
        shell = shell.scaled(size * 0.86**layer, shoulder).turned(Y, 34 * layer + 10 - rise, shoulder)
        yield shell.moved(np.multiply((0.08, 0, -0.1), layer)).on("upper_arm.L" if layer else PAULDRON)


def dome(size=1.0):
    """The surface of a round pauldron, with t from its rim to its crown."""
    centre = np.array((0.66 + 0.1 * (size - 1), 0.02, 3.16))
    radii = [(-0.6, 0.33), (0, 0.33), (0.35, 0.3), (0.65, 0.225), (0.88, 0.12), (1, 0.001)]
    return rod(centre, centre + np.multiply((0.17, 0, 0.29), size), [(t, r * size) for t, r in radii], rig=PAULDRON)


def round_pauldron(body, colour=None, size=1.0):
    c, guide = body.colours, dome(size)
    yield guide.skin(colour or c.armour, 12, span=(0, 1))
    yield plate(guide, about(90, (0, -0.3, 0.06), (60, -0.1, 0.12), (180, -0.06, 0.12)), c.trim, lift=0.03)


def bracer(body, colour=None, flare=0.07, point=0.85):
    """A forearm guard that flares to a point behind the elbow."""
    c, surface = body.colours, body.arm.padded({1.0: flare + 0.03, 1.35: flare * 0.5, 2: 0.02})
    outline = about(120, (0, point, 1.98), (60, 1.18, 1.98), (180, 1.32, 1.98))
    light = stripe(surface, [(85, 1.3), (85, 1.85)], 16, c.glow, 0.04)
    return join(plate(surface, outline, colour or c.armour, c.trim, 0.02, border=0.04, rows=2), light).on("forearm.L")


def gauntlet(body, colour=None, size=1.08, **cut):
    yield bracer(body, colour, **cut)
    yield fist(body.colours.accent, colour or body.colours.armour, size)


def armlet(body):
    return plate(body.arm, about(90, (0, 0.42, 0.6), (70, 0.38, 0.48), (180, 0.38, 0.48)), body.colours.armour,
                 lift=0.02)


def cuisse(body, colour=None):
    outline = about(35, (0, 0.1, 0.86), (40, 0.2, 0.72), (75, 0.22, 0.5))
    return plate(body.leg, outline, colour or body.colours.armour, body.colours.trim, 0.03, ridge=0.02, rows=3)


def thigh_flash(body, colour=None):
    outline = [(-75, 0.62, 0.7), (0, 0.42, 0.66), (60, 0.1, 0.82), (120, 0.08, 0.3)]
    yield plate(body.leg, outline, colour or body.colours.armour, lift=0.018)
    yield inlay(body.leg, [(-80, 0.52, 0.53), (-10, 0.3, 0.36), (35, 0.1, 0.14)], body.colours.glow)


def boot(body, colour=None, knee=0.74):
    """A keeled greave over a shapely calf, and a pointed sabaton. `knee` is the guard's point; None makes it a boss."""
    c, colour = body.colours, colour or body.colours.armour
    calf = body.leg.padded({1.13: -0.01, 1.3: 0.025, 1.8: 0.012})
    greave = body.leg.padded({1.1: 0.05, 1.4: 0.04, 1.8: 0.025, 2.0: 0.04})
    ankle = body.leg.padded({1.85: 0.015, 2.1: 0.07})
    if knee:
        kneecap = body.leg.padded({0.7: 0.03, 1.0: 0.08, 1.35: 0.075})
        guard = plate(kneecap, about(0, (0, knee, 1.3), (50, 1.0, 1.1)), c.accent, c.trim, ridge=0.06, border=0.028,
                      rows=2)
        guard = guard.on(_KNEE)
    else:
        guard = turning(body.leg.at(0, 1.05), FRONT, [(0.2, -0.06), (0.19, 0.11), (0.14, 0.12), (0.09, 0.18), (0, 0.2)],
                        [c.trim, c.trim, c.accent, c.accent]).on(_KNEE)
    yield guard, calf.skin(darker(colour, 0.15), 10, span=(1.1, 3))
    yield join(
        plate(greave, about(0, (0, 1.15, 1.97), (50, 1.12, 1.82), (100, 1.02, 1.5)), colour, c.trim, 0.02, ridge=0.035,
              rows=3),
        plate(ankle, about(180, (0, 1.8, 2.08), (90, 1.9, 2.1), (150, 1.92, 2.0)), colour, lift=0.02),
        stripe(greave, [(46, 1.3), (26, 1.72)], 14, c.glow, 0.062),
    ).on("shin.L")
    yield body.foot.skin(lambda angle, t: darker(c.suit) if angle > 90 else c.trim if t > 0.33 else colour, 8, 60)


def emblem(body, colours, rays, width=0.075, lift=0.15):
    """Plumes or rays that spread over the chest from the core, each to an (angle, height)."""
    for angle, height in rays:
        line = [
            body.torso.at(angle * share, 3.0 + (height - 3.0) * share**1.4, lift - 0.045 * share)
            for share in (0.15, 0.6, 1)
        ]
        facing = body.torso.normal(angle * 0.15, 3.0)
        yield pair(blade(line, np.multiply(width, (0.6, 1, 0.8, 0)), colours, facing, steps=4).on(rigging.TORSO))


def mantle(body, colour, lining, hem=0.75, width=1.0, tatters=0.14):
    """A cloak from the shoulders, its hem cut into points."""
    sections = [(0.4, 1.15 * width, 0.1, 0.62, -0.42), (1.75, 0.92 * width, 0.1, 0.48, -0.3),
                (2.6, 0.76, 0.1, 0.42, -0.18), (3.2, 0.62, 0.1, 0.4, -0.08), (3.45, 0.4, 0.1, 0.28, -0.04)]
    guide = Loft(sections, rig=rigging.CAPE)
    outline = about(180, *[(13 * i, hem + tatters * (i % 2) + 0.006 * i * i, 3.44) for i in range(7)])
    return plate(guide, outline, colour, body.colours.trim, pleat=0.13, border=0.07, lining=lining, rows=4)


WING_FACING = (0.47, -0.88, 0)


def aft(out, up):
    """A point in the plane of the left wing, which is swept back so that it shows from the side as well."""
    return joint("wing.L") + out * np.array((0.88, 0.47, 0)) + up * Z


def spoke(out, up, degrees, length):
    """Both ends of a line in the wing's plane, at an angle from straight up."""
    angle = np.radians(degrees)
    return aft(out, up), aft(out + length * np.sin(angle), up + length * np.cos(angle))
