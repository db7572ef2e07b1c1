"""The dark guardian: horned and crowned with thorns, under an eclipse."""

import armour
import helms
import wings
from anatomy import Body, abdominals, claw, core, figure, on_head
from colours import palette
from mesh import pair
from rigging import PAULDRON
from shapes import arc, blade, horn, shard

AURA = "ff1e50"
PALETTES = [
    palette("3b3454 766c9e 8c2444 a9a2c8 ff1e28"),
    palette("3b3252 a82042 4c4470 c9c2e4 ff2a28"),
    palette("2f2944 cfc8e4 4a3f6e 8c1c44 ff1e30"),
]


def _head(c, form):
    curl = [(0.16, 0.02, 0.42), (0.38, 0.1, 0.5), (0.47, 0.0, 0.24), (0.36, -0.3 - 0.06 * form, 0.06)]
    yield helms.face(c, c.armour, c.suit), helms.brow(c.trim), helms.cheeks(c, c.armour), helms.grille(c.glow)
    yield pair(horn(curl, 0.1, [c.trim, c.trim, c.glow]))
    yield shard((0, -0.24, 0.3), (0, -0.2, 0.86 + 0.1 * form), 0.07, c.armour, edge=c.glow)
    yield pair(shard((0.11, -0.16, 0.38), (0.2, -0.1, 0.72 + 0.1 * form), 0.055, c.armour))


def build(form, c):
    body = Body(c, chest=1.04, waist=0.88)
    yield figure(body), core(body, 3, 1.4), armour.belt(body), armour.backplate(body), on_head(_head(c, form))
    yield armour.collar(body, c.accent, 3.62, 0.5)
    yield pair(armour.bracer(body, point=0.6), claw(c.suit, c.glow), armour.boot(body, knee=0.6))
    yield pair(armour.pointed_pauldron(body, size=0.95 + 0.12 * form, rise=0, layers=2 if form else 1))
    if form == 0:
        yield armour.pectorals(body, trim=c.glow), abdominals(body), pair(armour.thigh_flash(body))
        yield armour.tabard(body, c.accent)
        return
    yield armour.cuirass(body), armour.chevron(body, c.glow, depth=0.1), armour.lames(body)
    for x in (0.72, 0.95):
        thorn = horn([(x, 0.1, 3.3), (x + 0.14, 0.22, 3.7), (x + 0.1, 0.36, 4.0)], 0.08, [c.accent, c.glow], 4, 4)
        yield pair(thorn.on(PAULDRON))
    if form == 1:
        yield armour.mantle(body, c.armour, c.suit, 0.6, 1.1, 0.5)
    else:
        yield pair(wings.webbed(c.accent, c.trim, c.glow, c.glow, 1.05))
        yield blade(arc((0, 0.5, 4.15), 0.68, 0, 360, 13), (0.05, 0.05), c.glow, steps=18).on("head")
