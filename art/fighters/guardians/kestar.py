"""Kestar, the falcon: a hooked helm and feathered pauldrons."""

import armour
import helms
import wings
from anatomy import Body, abdominals, core, figure, on_head
from colours import palette, tipped
from mesh import X, Y, join, pair
from rigging import PAULDRON
from shapes import feather

AURA = "14f0c8"
PALETTES = [
    palette("128a92 f2f6f8 1fc4b8 f7c548 52ffe0"),
    palette("124858 12c0b8 eef6f8 ffd04a 52ffe0"),
    palette("0f6a80 f8fcff 16d6c4 ffc933 40ffe0"),
]


def feathered_pauldron(body, plume, tips, length=1.0):
    yield armour.round_pauldron(body, size=0.92)
    for y, reach, rise in ((-0.2, 0.5, -0.18), (-0.1, 0.66, 0.02), (0.04, 0.74, 0.26), (0.18, 0.62, 0.42)):
        point = (0.72 + reach * length, y * 1.5 + 0.12, 3.36 + rise * length)
        yield feather((0.62, y, 3.36), point, 0.15, tipped(plume, tips), (0.2, -1, 0.5),
                      (0.04, -0.04, -0.03)).on(PAULDRON)


def _spurs(loft, t, bone, colours):
    root = loft.at(125, t)
    return join(feather(root, root + (0.2, 0.42 - rise / 3, rise), 0.08, colours, X) for rise in (0.2, 0.45)).on(bone)


def _head(c, form):
    yield helms.face(c, c.armour, c.accent if form == 1 else c.suit), helms.cheeks(c, c.armour)
    yield helms.bird(c._replace(trim=c.accent), c.armour, c.trim, 0.2, 0.15)
    for i in range(3):
        point = (0.36 + 0.04 * form, 0.42 + 0.08 * form, 0.26 + (0.2 + 0.05 * form) * i)
        yield pair(feather((0.2, -0.04, 0.22 + 0.07 * i), point, 0.07, tipped(c.armour, c.accent), X))
    if form:
        for y in (0, 0.16):
            yield feather((0, y - 0.1, 0.46), (0, 0.2 + y * 2.4, 1.0 - y), 0.09, tipped(c.accent, c.glow), X)


def build(form, c):
    body = Body(c, chest=0.98, waist=0.92, arms=0.94, legs=0.94)
    tips = c.glow if form == 2 else c.accent
    yield figure(body), core(body, 3, 1.1, 0.16, setting=c.suit if form != 1 else c.accent), armour.belt(body)
    yield armour.backplate(body)
    yield pair(armour.gauntlet(body), armour.boot(body), _spurs(body.leg, 1.8, "shin.L", [c.armour, tips]))
    yield pair(feathered_pauldron(body, c.armour, tips, (0.9, 1.25, 1.0)[form]))
    if form == 0:
        yield armour.cuirass(body, point=2.7), abdominals(body), pair(armour.thigh_flash(body), armour.armlet(body))
    else:
        yield armour.cuirass(body), armour.emblem(body, c.accent, [(50, 3.36), (66, 3.18), (56, 2.98)], 0.09)
        yield armour.lames(body), armour.tassets(body)
        yield pair(_spurs(body.arm, 1.5, "forearm.L", [c.accent, c.glow]))
    if form == 1:
        yield pair(armour.cuisse(body))
        yield join(feather((x / 4, 0.25, 2.25), (x, 0.7, 1.1 + abs(x) / 2), 0.15, tipped(c.armour, c.accent), Y)
                   for x in (-0.5, -0.18, 0.18, 0.5)).on("hips")
    if form == 2:
        yield pair(wings.feathered(c.trim, c.accent, tipped(c.armour, c.glow), 1.0))
    yield on_head(_head(c, form))
