"""What the monsters have in common: snouts, teeth, eyes and spines."""

import numpy as np

from colours import BONE, RECESS, darker, paint
from loft import Loft
from mesh import X, Z, join, pair
from plates import about, inlay, plate
from shapes import blade, spike

GUMS = paint("b02c48")


def snout(sections, height, slope=0.0, **options):
    """A loft that points forwards from the head's joint. Angle 0 is its top, and t is the distance ahead."""
    return Loft(sections, {0: (0, 0, height), 1: (0, -1, height + slope)}, Z, **options)


def mandible(jaw, inside, outside, crease=75):
    return jaw.skin(lambda angle, t: inside if angle < 60 else outside, 10, crease)


def teeth(jaw, angle, ts, length, colour=BONE):
    """A row along each side of a jaw. They point up, or down if the length is negative."""
    for index, root in enumerate(jaw.at(angle, ts, -0.025)):
        yield pair(spike(root, root + Z * length * (0.8 if index % 2 else 1), abs(length) * 0.38, colour))


def glare(skull, angle, back, front, colour, size=14):
    """A slanted eye in a dark socket, on the left side of a snout."""
    middle = (back + front) / 2

    def shape(grow):
        reach = (front - back) / 2 * grow
        return [(angle - size * grow, middle - reach * 1.1, middle - reach * 0.8),
                (angle, middle - reach, middle + reach * 0.5),
                (angle + size * 0.6 * grow, middle - reach * 0.2, middle + reach)]

    return inlay(skull, shape(1.5), RECESS, 0.012) + inlay(skull, shape(1), colour, 0.026)


def countershaded(back, flank, belly, below=45, above=135):
    """Colours a loft whose angle 0 is the belly."""
    return lambda angle, t: belly if angle < below else back if angle > above else flank


def markings(loft, ts, colour, start=35, end=150, depth=0.1):
    """Tapering bars across the left side of a loft."""
    for t in ts:
        widest = ((start + end) / 2, t - depth * 0.3, t + depth * 0.5)
        yield inlay(loft, [(start, t - depth, t - depth), widest, (end, t, t + depth * 1.2)], colour, 0.016)


def spines(loft, angle, ts, heights, colours, rake, width=0.45, edge=None):
    """Fins in a row along a loft, leaning by `rake`."""
    fins = []
    for t, height in zip(ts, np.interp(np.linspace(0, 1, len(ts)), np.linspace(0, 1, len(heights)), heights)):
        line = loft.at(angle, t, (-0.04, height * 0.55, height))
        line[-1] += np.multiply(rake, height)
        fins.append(blade(line, (height * width, height * width * 0.6, 0), colours, X, edge, 0.4, 3))
    return join(fins).on(loft.rig)


def scutes(loft, ts, reach, colour, angle=0):
    """Overlapping belly plates between the given values of t."""
    for index, (low, high) in enumerate(zip(ts, ts[1:])):
        surface = loft.padded({low: 0.03, high: 0})
        yield plate(surface, about(angle, (0, low - 0.03, high), (reach, low + 0.05, high + 0.03)),
                    darker(colour, 0.14 * (index % 2)), lift=0.012, ridge=0.01, rows=1)
