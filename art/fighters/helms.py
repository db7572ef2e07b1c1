"""The guardians' helmets and faces, modelled around the head's joint."""

from colours import RECESS
from loft import Loft
from mesh import X, pair
from plates import about, inlay, plate, stripe
from shapes import blade, gem

SKULL = Loft([
    (-0.08, 0.0, 0.0, 0.0, 0.18), (-0.01, 0.115, 0.14, 0.14, 0.08), (0.1, 0.185, 0.225, 0.19, 0.03),
    (0.22, 0.215, 0.26, 0.24), (0.34, 0.22, 0.26, 0.26), (0.44, 0.18, 0.205, 0.225), (0.51, 0.1, 0.11, 0.13), (0.535, 0.0),
], prow=1.75)

FIERCE = [(8, 0.195, 0.21), (22, 0.18, 0.26), (46, 0.21, 0.3), (62, 0.295, 0.315)]
CALM = [(9, 0.2, 0.215), (22, 0.19, 0.26), (42, 0.205, 0.275), (64, 0.27, 0.28)]


def face(colours, shell, mask, eyes=FIERCE):
    """A skull with eyes burning in a dark slit, over a keeled mask."""
    yield SKULL.skin(shell, 12)
    yield inlay(SKULL, about(0, (0, 0.12, 0.3), (32, 0.13, 0.34), (76, 0.17, 0.36)), RECESS, 0.008)
    yield pair(inlay(SKULL, eyes, colours.hot, 0.022))
    yield plate(SKULL, about(0, (0, -0.07, 0.185), (24, -0.04, 0.15), (54, 0.02, 0.175), (80, 0.1, 0.24)), mask,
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


def beak(colour, length, hook, width=0.15):
    """A bird's bill that juts from the forehead and shades the eyes."""
    line = [(0, -0.1, 0.42), (0, -0.2 - length * 0.5, 0.385), (0, -0.2 - length, 0.33 - hook)]
    return blade(line, (width, width * 0.85, width * 0.5, 0), colour, (0, 0, 1), thickness=0.75, steps=5)
