"""Lunric, the moon's own: slender, under a crescent halo."""

import armour
import helms
import wings
from anatomy import Body, abdominals, core, figure, on_head
from colours import palette
from mesh import FRONT, X, Z, pair
from plates import about, plate
from shapes import arc, blade, feather, gem, shard

AURA = "a85cff"
PALETTES = [
    palette("6a42c2 efe9fa b79cf0 c9b6f5 e2a8ff"),
    palette("e6dff7 7436e0 46258f f7e9b8 e6a4ff"),
    palette("3b2688 f8f4ff 9a5cff ffe7a0 d98cff"),
]


def crescent(centre, radius, colour, edge, across=X, up=Z, facing=FRONT):
    widths = [radius * share for share in (0, 0.13, 0.21, 0.24, 0.21, 0.13, 0)]
    return blade(arc(centre, radius, 32, 328, 13, across, up), widths, colour, facing, edge, steps=16)


def halo(colours, radius):
    """The crescent leans back, so that it is still a crescent from the side."""
    return crescent((0, 0, 0), radius, colours.hot, colours.glow).turned(X, -22).moved((0, 0.3 + radius / 3, 0.2 + radius / 2))


def build(form, c):
    body = Body(c, chest=0.86, waist=0.8, arms=0.8, legs=0.86, shins=0.8)
    hood = c.suit if form != 1 else c.armour
    head = [helms.face(c, hood, c.armour if form != 1 else c.suit, helms.CALM),
            plate(helms.SKULL, about(0, (0, 0.22, 0.52), (24, 0.285, 0.46), (75, 0.31, 0.36)), c.armour, ridge=0.02, rows=3),
            gem(helms.SKULL.at(0, 0.37, 0.06), FRONT, 0.035, c.glow, c.trim, 4, 1.6),
            pair(feather((0.2, y, 0.42), (0.27, y + 0.06, -0.2), 0.085, [c.armour, c.armour, c.accent], X, (0.05, 0, 0))
                 for y in (-0.02, 0.12)),
            shard((0, -0.17, 0.42), (0, -0.08, 0.78 + 0.08 * form), 0.06, c.trim, thickness=0.8),
            halo(c, (0.46, 0.58, 0.82)[form])]
    yield figure(body), core(body, 10, 1.0, 0.115), armour.belt(body), armour.backplate(body), armour.cuirass(body, point=2.55)
    yield pair(armour.gauntlet(body, size=0.92, flare=0.1), armour.boot(body, knee=0.62))
    yield pair(armour.pointed_pauldron(body, size=0.78 + 0.12 * form, rise=(-14, 22, 30)[form], layers=2 if form else 1))
    yield armour.tabard(body, c.armour, 1.25 - 0.2 * form)
    if form == 0:
        yield abdominals(body), pair(armour.thigh_flash(body, c.accent))
    else:
        yield armour.coat_tails(body, c.armour, c.accent, 0.85 - 0.15 * form), armour.chevron(body, c.accent)
        yield pair(crescent(body.arm.at(90, 1.55, 0.14), 0.26, c.trim, c.glow, FRONT, (0.45, 0, -0.9), X).on("forearm.L"))
    if form == 2:
        rays = [(62, 1.35), (88, 1.6), (114, 1.55), (140, 1.35)]
        yield pair(wings.fan(lambda root, point: feather(root, point, 0.19, c.accent, armour.WING_FACING, (0, 0, -0.16), 0.15, c.glow),
                             rays, gap=0.45))
    yield on_head(head, size=1.08)
