"""Vashen, from the future: a visor, and plates that float."""

from functools import partial

import armour
import helms
import wings
from anatomy import Body, core, figure, on_head
from colours import RECESS, lighter, palette
from loft import rod
from mesh import X, Z, pair
from plates import about, inlay, plate, stripe
from rigging import PAULDRON
from shapes import arc, blade, shard

AURA = "8cff1e"
PALETTES = [
    palette("343a48 6c7890 9be028 9be028 b4ff3c"),
    palette("3a4152 7fd41a 2f3544 e8ffb0 c4ff46"),
    palette("303644 e8f2ee 8fe01e 59647a a8ff28"),
]


def floating_plates(colours, colour, count=2):
    for i in range(count):
        root, point = (0.56 + 0.24 * i, 0.0, 3.62 - 0.13 * i), (1.35 + 0.16 * i, 0.12, 3.85 - 0.42 * i)
        yield shard(root, point, 0.24 - 0.03 * i, colour, (0.1 + 0.3 * i, -0.7, 0.8), 0.25, colours.glow).on(PAULDRON)


def _head(c, form):
    skull = helms.SKULL
    sections = [(-0.62 - 0.1 * form, 0, 0, 0, 0.12), (-0.25, 0.17, 0.13, 0.16), (0, 0.245, 0.19, 0.06),
                (0.18, 0.21, 0.15, 0.04), (0.37, 0, 0, 0, -0.06)]
    fairing = rod((0, 0, 0.39), (0, -1, 0.26), sections, Z, prow=1.5)
    visor = about(0, (0, 0.14, 0.235), (45, 0.2, 0.28), (92, 0.28, 0.32))
    chin = about(0, (0, -0.07, 0.1), (45, 0.0, 0.155), (100, 0.08, 0.22))
    yield skull.skin(c.suit, 12), fairing.skin(lambda angle, t: c.armour if angle > 22 else c.accent, 16, 25)
    yield inlay(skull, about(0, (0, 0.1, 0.34), (100, 0.2, 0.38)), RECESS, 0.008)
    yield plate(skull, visor, lighter(c.glow, 0.3), lift=0.02, ridge=0.02)
    yield plate(skull, chin, lighter(c.suit, 0.25), lift=0.02, ridge=0.03, rows=2)
    yield pair(shard((0.29, -0.08, 0.1), (0.4, 0.34, 0.6 + 0.16 * form), 0.08, c.armour, X, edge=c.glow),
               plate(skull, [(44, -0.04, 0.0), (75, 0.0, 0.15), (125, 0.05, 0.24)], c.armour, lift=0.045))


def _limb_shields(body):
    shield = partial(shard, width=0.19, colours=body.colours.armour, thickness=0.2, edge=body.colours.glow)
    yield shield((0.66, 0, 2.3), (0.98, 0.1, 1.3), facing=(1, -0.6, 0.3)).on("thigh.L")
    yield shield(*body.arm.at(110, (2.0, 0.8), (0.26, 0.36)), facing=(1, -0.3, 0.5)).on("forearm.L")


def _array(c):
    """Vanes that hover around a broken ring of light."""
    vane = partial(shard, width=0.22, colours=c.suit, facing=armour.WING_FACING, thickness=0.2, edge=c.glow)
    yield pair(wings.fan(vane, [(14, 1.0), (46, 1.45), (78, 1.2), (110, 1.35), (142, 0.9)], gap=0.95))
    for start in range(5, 360, 60):
        yield blade(arc((0, 0.62, 3.3), 0.85, start, start + 50, 4), (0, 0.06, 0.06, 0.06, 0), c.glow, steps=4)


def build(form, c):
    body = Body(c, chest=0.95, waist=0.9, arms=0.92, legs=0.94, squareness=2.3)
    yield figure(body), core(body, 6, 1.0), armour.belt(body, c.accent), armour.backplate(body)
    yield armour.lames(body, lighter(c.suit, 0.1))
    yield pair(armour.gauntlet(body), armour.boot(body),
               floating_plates(c, c.armour if form else c.accent, 3 if form else 2))
    yield pair(stripe(body.arm, [(70, -0.1), (70, 0.4), (30, 0.9)], 12, c.glow))
    yield on_head(_head(c, form))
    if form == 0:
        yield armour.pectorals(body, trim=c.glow), pair(armour.thigh_flash(body, c.accent))
        return
    yield armour.cuirass(body), armour.chevron(body, c.glow, depth=0.1), armour.collar(body), pair(armour.cuisse(body))
    yield pair(_limb_shields(body))
    if form == 2:
        yield _array(c)
