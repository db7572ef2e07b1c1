"""Corvan, who leads the guardians: a raven's helm and a long scarf."""

import numpy as np

import armour
import helms
import wings
from anatomy import Body, abdominals, core, figure, on_head
from colours import STEEL, darker, palette
from loft import Loft
from mesh import X, pair
from rigging import CAPE, PAULDRON
from shapes import blade, feather

AURA = "1eaaff"
PALETTES = [
    palette("30365a 2468f0 46528a b8d4f5 3ce8ff"),
    palette("1d4fd6 323a62 2f86ff e6f2ff 3ce8ff"),
    palette("28305a 2a74ff e8f2ff 7fe6ff 2ee6ff"),
]


def head(c, crest=1.0):
    yield helms.face(c, c.armour, STEEL), helms.brow(c.trim), helms.cheeks(c, c.armour)
    yield helms.beak(darker(c.suit, 0.1), 0.36, 0.05, 0.135)
    for x, y, reach, rise in ((0, -0.12, 0.55, 0.36), (0, 0.06, 0.6, 0.12), (0.13, 0.0, 0.52, 0.2), (0.19, 0.06, 0.46, 0.0)):
        root = np.array((x, y, 0.48 - x * 0.7))
        quill = feather(root, root + np.multiply((x * 0.9, reach, rise), crest), 0.09, [c.suit, c.armour, c.glow], X,
                        (0, 0, 0.03), 0.5)
        yield pair(quill) if x else quill


def scarf(colour, hem):
    wrap = Loft([(3.27, 0.2, 0.2, 0.2, 0.12), (3.35, 0.35, 0.35, 0.34), (3.43, 0.33, 0.32, 0.36), (3.45, 0.28, 0.26, 0.31),
                 (3.52, 0.28, 0.25, 0.33), (3.57, 0.15, 0.12, 0.22)])
    yield wrap.skin(lambda angle, t: darker(colour, 0.25) if 3.43 < t < 3.45 else colour, 12)
    for side, drop in ((1, 1.0), (-0.8, 0.82)):
        line = np.array([(0.08, 0.28, 0), (0.3, 0.62, -0.3), (0.5, 0.78, -0.95), (0.85, 1.15, -1.5), (1.0, 1.3, -2.25)])
        yield blade(line * (side, drop, drop) + (0, 0, 3.46), (0.09, 0.15, 0.18, 0.19, 0.2, 0.19, 0), [colour] * 4 + [hem],
                    (0.7 * side, -0.7, 0.1), thickness=0.16, steps=10).on(CAPE)


def build(form, c):
    body = Body(c, chest=1.02)
    cloth = (*c.glow[:3], 0.75)
    yield figure(body), core(body, 5, 1.1, 0.135), armour.belt(body), armour.backplate(body), scarf(cloth, c.hot)
    yield on_head(head(c, 0.9 + 0.2 * form), offset=(0, -0.02, 0.05))
    yield pair(armour.gauntlet(body, point=0.75), armour.boot(body))
    yield pair(armour.pointed_pauldron(body, size=(0.88, 1.12, 1.15)[form], rise=6 * form, layers=2 if form else 1))
    if form == 0:
        yield armour.pectorals(body, trim=c.trim), abdominals(body), pair(armour.thigh_flash(body))
        return
    yield armour.cuirass(body), armour.chevron(body, c.accent), armour.lames(body), armour.tassets(body)
    if form == 1:
        yield pair(armour.cuisse(body))
        yield pair(feather((0.6 + 0.14 * i, 0.1, 3.42), (0.95 + 0.28 * i, 0.4, 4.1 - 0.14 * i), 0.11, [c.armour, c.accent, c.glow],
                           armour.WING_FACING).on(PAULDRON) for i in range(3))
    else:
        yield pair(wings.feathered(c.accent, c.armour, [c.suit, c.suit, c.glow], 1.15, 7))
