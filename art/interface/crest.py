"""The game's crest, a crystal between swept wings: 400 wide and 300 high around the origin."""

from svg import CYAN, GOLD, INK, STEEL, WHITE, down, fill, halo, inked, mirrored, polygon, stroke, within

FEATHERS = ("M20 70L56 44L122 40L88 84L16 128Z", "M36 20L70-14L168-42L132 20L40 58Z",
            "M26-52L84-84L198-142L164-62L52 6Z")


def crest():
    wing = "".join(inked(feather, down(*GOLD[:3]), 6) + within(feather, stroke(feather, down(WHITE, GOLD.deep), 7))
                   for feather in FEATHERS)
    top, right, foot, left, front = (0, -112), (50, -14), (0, 116), (-50, -14), (0, -2)
    crystal = polygon(top, right, foot, left)
    facets = (((top, left, front), WHITE, "#9cf4ff"), ((top, front, right), "#9cf4ff", "#30c4ff"),
              ((left, foot, front), "#3cd0ff", "#1478e8"), ((front, foot, right), "#1478e8", "#1238a8"))
    return (wing + mirrored(wing) + inked("M0-142L68-16L0 148L-68-16Z", down(WHITE, STEEL.shine, STEEL.light), 6)
            + stroke(crystal, INK, 9) + halo(crystal, CYAN, 14, 0.8)
            + "".join(fill(polygon(*points), down(*tones)) for points, *tones in facets))
