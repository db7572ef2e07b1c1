"""Lunric, the moon's own: slender, under a crescent halo."""

import armour
import helms
from anatomy import Body, abdominals, core, figure, on_head
from colours import palette, tipped
from mesh import FRONT, X, Z, pair
from plates import about, plate, stripe
from shapes import arc, blade, feather, gem, shard

AURA = "a85cff"
PALETTES = [
    palette("6a42c2 efe9fa b79cf0 c9b6f5 b884ff"),
    palette("cdbff0 7436e0 46258f f7e9b8 c080ff"),
    palette("3b2688 f8f4ff 9a5cff ffe7a0 b870ff"),
]


def crescent(centre, radius, colour, edge, across=X, up=Z, facing=FRONT):
    widths = [radius * share for share in (0, 0.13, 0.21, 0.24, 0.21, 0.13, 0)]
    return blade(arc(centre, radius, 32, 328, 13, across, up), widths, colour, facing, edge, steps=20)


def halo(colours, radius):
    """The crescent is set at an angle, so that it is still a crescent from the side."""
    moon = crescent((0, 0, 0), radius, colours.hot, colours.glow).turned(FRONT, -52)
    return moon.turned(X, -18).turned(Z, -22).moved((0, 0.36 + radius / 4, 0.28 + radius / 3))


def _sickle(c, radius, drop):
    """A sliver of moon that curves out from the back and up again."""
    outwards = armour.aft(1, 0) - armour.aft(0, 0)
    line = arc(armour.aft(0.35 + drop / 2, 0.3 - drop / 3), radius, 200, 35 + 30 * drop, 7, outwards)
    return blade(line, (0, 0.15, 0.19, 0.12, 0), c.accent, armour.WING_FACING, c.hot, 0.2, 10).on("wing.L")


def _head(c, form):
    veil, mask = (c.armour, c.suit) if form == 1 else (c.suit, c.armour)
    circlet = about(0, (0, 0.27, 0.46), (24, 0.32, 0.41), (88, 0.33, 0.38))
    yield helms.mask(c, veil, mask, helms.CALM), pair(stripe(helms.SKULL, [(30, 0.02), (33, 0.18)], 7, c.accent))
    yield plate(helms.SKULL, circlet, c.accent, ridge=0.02, rows=2)
    yield gem(helms.SKULL.at(0, 0.37, 0.06), FRONT, 0.035, c.glow, c.trim, 4, 1.6)
    yield shard((0, -0.17, 0.42), (0, -0.08, 0.78 + 0.08 * form), 0.06, c.trim, thickness=0.8)
    yield halo(c, 0.5 + 0.12 * form)
    for x, y in ((0.21, 0.03), (0.12, 0.2)):
        ends = (x * 0.6, y * 0.7, 0.5), (x * 1.3, y * 2.2, -0.3)
        yield pair(feather(*ends, 0.11, tipped(veil, c.accent), (x, y, 0), (x * 0.4, y * 0.2, 0.12)))


def build(form, c):
    body = Body(c, chest=0.86, waist=0.8, arms=0.8, legs=0.86, shins=0.8)
    yield figure(body), core(body, 10, 1.0, 0.115), armour.belt(body), armour.backplate(body)
    yield armour.cuirass(body, point=2.55)
    yield pair(armour.gauntlet(body, size=0.92, flare=0.1), armour.boot(body, knee=0.62))
    yield pair(armour.pointed_pauldron(body, size=0.78 + 0.12 * form, rise=(-14, 22, 30)[form],
                                       layers=2 if form else 1))
    yield armour.tabard(body, c.armour, 1.25 - 0.2 * form)
    yield pair(armour.thigh_flash(body, c.accent), armour.armlet(body))
    if form == 0:
        yield abdominals(body)
    else:
        yield armour.lames(body)
        yield armour.coat_tails(body, c.armour, c.accent, 0.85 - 0.15 * form)
        yield armour.emblem(body, c.trim, [(40, 3.4)], 0.09)
        yield pair(
            crescent(body.arm.at(90, 1.55, 0.14), 0.26, c.trim, c.glow, FRONT, (0.45, 0, -0.9), X).on("forearm.L"))
    if form == 2:
        yield pair(_sickle(c, radius, drop) for radius, drop in ((0.7, 0.0), (0.98, 0.3), (1.22, 0.7)))
    yield on_head(_head(c, form), size=1.08)
