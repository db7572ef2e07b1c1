"""Brisal, the flame knight with swept-back horns."""

import armour
import helms
import wings
from anatomy import Body, abdominals, core, figure, on_head
from colours import palette, tipped
from mesh import FRONT, X, pair
from rigging import PAULDRON
from shapes import blade, flame, gem, horn

AURA = "ff5a14"
PALETTES = [
    palette("45404f d92b38 8a8496 f5b23c ff7a14"),
    palette("7d1626 f23a2a 453c4c ffc63f ff7a14"),
    palette("b81e2c 463a4c f03c28 ffb92e ff6a0f"),
]


def horns(colours, reach=1.0):
    line = [(0.14, -0.1, 0.37), (0.28, 0.04, 0.46), (0.23 + 0.1 * reach, 0.33 * reach, 0.42 + 0.1 * reach),
            (0.22 + 0.16 * reach, 0.58 * reach, 0.45 + 0.42 * reach)]
    return pair(horn(line, 0.085, [colours.trim, colours.trim, colours.glow], 7))


def shoulder_flames(colours, height=1.0):
    tongues = ((0.66, 0.75, 0.55), (0.86, 1.12, 0.75), (1.04, 1.4, 0.45))
    return pair(flame((x, 0.06, 3.42), (tip, 0.3, 3.5 + rise * height), 0.13, colours, armour.WING_FACING).on(PAULDRON)
                for x, tip, rise in tongues)


def _head(c, form):
    yield helms.face(c, c.armour, c.accent), helms.cheeks(c, c.armour), helms.grille(c.glow)
    yield helms.brow(c.accent if form == 2 else c.armour, 0.47), horns(c, 1.05 + 0.18 * form)
    yield gem(helms.SKULL.at(0, 0.37, 0.07), FRONT, 0.035, c.glow, c.trim, 4, 1.8)
    yield blade([(0, -0.22, 0.4), (0, -0.05, 0.56), (0, 0.32, 0.62)], (0.03, 0.09, 0.06, 0), c.armour, X)
    if form:
        yield flame((0, -0.08, 0.5), (0, 0.25, 0.85 + 0.15 * form), 0.12, c, X)


def build(form, c):
    body = Body(c)
    yield figure(body), core(body), armour.belt(body), armour.backplate(body)
    yield pair(armour.gauntlet(body, point=0.85 - 0.12 * form), armour.boot(body))
    yield pair(armour.pointed_pauldron(body, size=(0.9, 1.15, 1.25)[form], rise=8 + 8 * form, layers=2 if form else 1))
    if form == 0:
        yield armour.pectorals(body, trim=c.trim), abdominals(body), pair(armour.thigh_flash(body), armour.armlet(body))
    else:
        yield armour.cuirass(body), armour.emblem(body, tipped(c.trim, c.glow), [(34, 3.42), (60, 3.22), (52, 2.98)])
        yield armour.lames(body), armour.tassets(body)
    if form == 1:
        yield pair(armour.cuisse(body)), shoulder_flames(c, 0.8)
    if form == 2:
        rays = [(28, 1.7), (50, 2.2), (74, 2.0), (98, 1.6), (124, 1.15)]
        yield pair(wings.fan(lambda root, point: flame(root, point, 0.25, c, armour.WING_FACING), rays))
        yield armour.tabard(body, c.accent), pair(armour.thigh_flash(body, c.trim))
    yield on_head(_head(c, form))
