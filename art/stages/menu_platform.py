"""The round platform that a fighter stands on in the menu; its top is at y = 0."""

from model import Layer, save
from paint import rgba
from shapes import at, lathe, rectangle

SIDES = 32
CYAN, SEAM, AMBER = rgba("50e0ff", 0), rgba("3898d0", 0.3), rgba("ffb848", 0)
# From the underside round to the middle of the top: radius, height, and the colour of the band that follows.
PROFILE = ((0.9, -0.72, "283058"), (1.55, -0.38, "384474"), (1.72, -0.24, CYAN), (1.72, -0.19, "56669c"),
           (1.72, -0.07, "a4b4dc"), (1.62, 0, "485688"), (1.44, 0, CYAN), (1.38, 0, "2c3864"), (0.88, 0, SEAM),
           (0.85, 0, "36447a"), (0, 0, None))
# Sections of a clamp on the rim: distance from the middle, width, depth, height.
CLAMP = ((1.5, 0.24, 0.2, -0.52), (1.68, 0.38, 0.26, -0.3), (1.68, 0.38, 0.26, -0.06), (1.62, 0.3, 0.26, 0.012))


def export():
    body = Layer("Platform", lit=True, two_sided=True)
    for lower, upper in zip(PROFILE, PROFILE[1:]):
        body.band(lathe(0, [lower[:2], upper[:2]], SIDES), [lower[2]] * 2)
    for bearing in range(30, 390, 60):
        body.face(rectangle(at(bearing, 1.13), 0.03, 0.5, 0.004, bearing), SEAM)
        clamp = [rectangle(at(bearing, distance), width, depth, y, bearing) for distance, width, depth, y in CLAMP]
        body.band(clamp, ["384474", "6878ac", "8494c4", "a4b4dc"])
        body.face(clamp[-1], "8494c4")
        body.sheet([[at(bearing + side, 1.82, y) for side in (3.4, -3.4)] for y in (-0.21, -0.15)], AMBER)
    halo = Layer("Halo", additive=True, haze=False, two_sided=True)
    halo.band(lathe(0, [(1.41, 0), (1.46, 0.3)], SIDES), ["104860", "000000"])
    save("platform", [body, halo])
