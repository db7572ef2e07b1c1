"""Corvan, who leads the guardians: a raven's helm and a long scarf."""

import numpy as np

import armour
import helms
import wings
from anatomy import Body, abdominals, core, figure, on_head
from colours import STEEL, darker, lighter, paint, palette, tipped
from loft import Loft
from mesh import X, pair
from rigging import CAPE, PAULDRON
from shapes import blade, feather

AURA = "1eaaff"
PALETTES = [
    palette("363e6a 2468f0 5868a8 b8d4f5 1ed8ff"),
    palette("2a3058 1f8cff f0f6ff 9fdcff 1ed8ff"),
    palette("1d4fe0 414b80 e8f2ff 7fe6ff 1ed8ff"),
]
_SCARF = paint("22c8f0")
# The root and the reach of each quill.
_CREST = [
    ((0, -0.08, 0.48), (0, 0.68, 0.44)),
    ((0.12, -0.02, 0.44), (0.16, 0.66, 0.26)),
    ((0.2, 0.04, 0.34), (0.26, 0.56, 0.08)),
]


def head(c, crest=1.0):
    yield helms.face(c, c.suit, paint("8496cc")), helms.cheeks(c, c.armour)
    yield helms.bird(c, c.armour, lighter(STEEL, 0.5), 0.38, 0.1)
    for root, reach in _CREST:
        point = root + np.multiply(reach, crest)
        quill = feather(root, point, 0.085, [c.armour, c.armour, c.suit, c.glow], X, (0, 0.02, -0.03), 0.45)
        yield pair(quill) if root[0] else quill


def scarf(colour, hem):
    wrap = Loft([(3.27, 0.2, 0.2, 0.2, 0.12), (3.35, 0.35, 0.35, 0.34), (3.43, 0.33, 0.32, 0.36),
                 (3.45, 0.28, 0.26, 0.31), (3.52, 0.28, 0.25, 0.33), (3.57, 0.15, 0.12, 0.22)])
    yield wrap.skin(lambda angle, t: darker(colour, 0.25) if 3.43 < t < 3.45 else colour, 12)
    for side, drop in ((0.9, 0.86), (-1, 1.0)):
        line = np.array([(0.08, 0.28, 0), (0.4, 0.66, -0.22), (0.75, 0.8, -0.85), (1.3, 1.1, -1.3), (1.6, 1.2, -2.15)])
        yield blade(line * (side, drop, drop) + (0, 0, 3.46), (0.09, 0.15, 0.18, 0.19, 0.2, 0.19, 0),
                    [colour] * 9 + [hem, colour, hem], (0.5 * side, -0.8, 0.1), thickness=0.16, steps=12).on(CAPE)


def build(form, c):
    body = Body(c, chest=1.02)
    yield figure(body), core(body, 5, 1.1, 0.135), armour.belt(body), armour.backplate(body), scarf(_SCARF, c.hot)
    yield on_head(head(c, 0.9 + 0.2 * form), offset=(0, -0.02, 0.05))
    yield pair(armour.gauntlet(body, point=0.75), armour.boot(body))
    yield pair(armour.pointed_pauldron(body, size=(0.88, 1.12, 1.15)[form], rise=6 * form, layers=2 if form else 1))
    if form == 0:
        yield armour.pectorals(body, trim=c.trim), abdominals(body), pair(armour.thigh_flash(body), armour.armlet(body))
        return
    yield armour.cuirass(body), armour.emblem(body, tipped(c.accent, c.glow), [(56, 3.34), (60, 3.1)], 0.08)
    yield armour.lames(body, lighter(c.suit, 0.15)), armour.tassets(body)
    if form == 1:
        yield pair(armour.cuisse(body))
        for i in range(3):
            ends = (0.6 + 0.14 * i, 0.1, 3.42), (0.95 + 0.28 * i, 0.4, 4.1 - 0.14 * i)
            yield pair(feather(*ends, 0.11, tipped(c.accent, c.glow), armour.WING_FACING).on(PAULDRON))
    else:
        yield pair(wings.feathered(c.accent, c.suit, [c.armour, c.armour, c.suit, c.glow], 1.05, 7))
