"""The guardians' helmets and faces, modelled around the head's joint."""

from colours import RECESS, lighter
from loft import Loft
from mesh import X, Z, pair
from plates import about, inlay, plate, stripe
from shapes import gem

SKULL = Loft([
    (-0.08, 0.0, 0.0, 0.0, 0.18),
    (-0.01, 0.115, 0.14, 0.14, 0.08),
    (0.1, 0.185, 0.225, 0.19, 0.03),
    (0.22, 0.215, 0.26, 0.24),
    (0.34, 0.22, 0.26, 0.26),
    (0.44, 0.18, 0.205, 0.225),
    (0.51, 0.1, 0.11, 0.13),
    (0.535, 0.0),
], prow=1.75)

FIERCE = [(9, 0.205, 0.215), (22, 0.195, 0.25), (42, 0.22, 0.285), (58, 0.3, 0.31)]
CALM = [(11, 0.2, 0.21), (24, 0.195, 0.245), (42, 0.21, 0.26), (58, 0.265, 0.27)]


def face(colours, shell, mask, eyes=FIERCE):
    """A skull with eyes burning in a dark slit, over a keeled mask."""
    yield SKULL.skin(shell, 16)
    yield inlay(SKULL, about(0, (0, 0.12, 0.3), (32, 0.13, 0.34), (76, 0.17, 0.36)), RECESS, 0.008)
    yield pair(inlay(SKULL, eyes, colours.hot, 0.022))
    yield plate(SKULL, about(0, (0, -0.07, 0.2), (22, -0.04, 0.16), (48, 0.02, 0.185), (76, 0.1, 0.29)), mask,
                lift=0.018, ridge=0.025, rows=2)


def brow(colour, peak=0.4):
    outline = about(0, (0, 0.225, peak), (22, 0.28, 0.38), (62, 0.335, 0.43), (96, 0.35, 0.42))
    return plate(SKULL, outline, colour, lift=0.03, ridge=0.025, rows=2)


def cheeks(colours, colour):
    """Guards that wrap from each cheek around the nape, with a lit boss over the ear."""
    surface = SKULL.padded({-0.05: 0.06, 0.2: 0.01})
    yield plate(surface, about(180, (0, 0.04, 0.3), (75, 0.06, 0.33), (104, 0.0, 0.27), (128, -0.05, 0.02)), colour,
                lift=0.025, rows=2)
    yield pair(gem(SKULL.at(95, 0.23, 0.045), X, 0.042, colours.glow, colours.trim, 6))


def grille(colour=RECESS):
    return pair(stripe(SKULL, [(angle, 0.0 + angle / 700), (angle, 0.135)], 6, colour, 0.048) for angle in (12, 28))


def mask(colours, shell, colour, eyes):
    """A skull behind a smooth mask, with a dark socket cut for each eye."""
    yield SKULL.skin(lambda angle, t: colour if angle < 67 and t < 0.44 else shell, 16)
    socket = [(angle + grow, low - 0.03, high + 0.025) for (angle, low, high), grow in zip(eyes, (-4, 0, 0, 9))]
    yield pair(inlay(SKULL, socket, RECESS, 0.008), inlay(SKULL, eyes, lighter(colours.glow, 0.25), 0.02))


def bird(colours, hood, bill, length, hook):
    """A hood like a bird's head, whose bill shades the eyes."""
    sections = [(-0.46, 0, 0, 0, 0.04), (-0.24, 0.19, 0.12, 0.16), (-0.04, 0.25, 0.2, 0.06), (0.14, 0.235, 0.185, 0.04),
                (0.27, 0.125, 0.135, 0.09, -0.02), (0.28 + length * 0.45, 0.065, 0.095, 0.055, -0.04 - hook * 0.1),
                (0.28 + length * 0.8, 0.032, 0.05, 0.035, -0.05 - hook * 0.45), (0.28 + length, 0, 0, 0, -0.06 - hook)]
    shell = Loft(sections, {0: (0, 0, 0.37), 1: (0, -1, 0.34)}, Z, prow=1.5, squareness=1.5)
    yield shell.skin(lambda angle, t: bill if t > 0.27 else hood, 12, 42)
    yield pair(plate(shell, [(74, -0.3, 0.26), (94, -0.12, 0.26)], colours.trim, lift=0.02, rows=4),
               stripe(shell, [(34, -0.08), (44, 0.1), (52, 0.25)], 15, colours.glow, 0.02))
