"""Dovrak, the bulwark: stocky, with a round helm and huge gauntlets."""

import armour
from anatomy import Body, core, figure, fist, on_head
from colours import RECESS, palette
from loft import Loft, rod
from mesh import X, join, pair
from plates import about, band, inlay, plate, stripe
from rigging import PAULDRON
from shapes import blade, gem, spike, stud

AURA = "ffb414"
PALETTES = [
    palette("4f5b72 d9992e 7f8da6 f0d9a0 ffd23c"),
    palette("39445c f5a314 5b6a88 dfe7f2 ffdc46"),
    palette("3a3f58 6878a0 f5ae22 ffd666 ffe04a"),
]
_HELM = Loft([(-0.06, 0.2), (0.06, 0.27), (0.22, 0.285), (0.34, 0.255), (0.44, 0.185), (0.5, 0.09), (0.515, 0)])


def great_gauntlet(body, colour, size=1.0):
    c = body.colours
    drum = body.arm.padded({1.1: 0.05 * size, 1.45: 0.11 * size, 2: 0.17 * size})
    studs = [spike(drum.at(angle, 1.45), drum.at(angle, 1.4, 0.15 * size), 0.07, c.trim) for angle in (20, 90, 160)]
    yield join(plate(drum, about(120, (0, 0.98, 1.8), (90, 1.2, 1.8), (180, 1.3, 1.8)), colour, c.trim, 0.02, rows=2),
               plate(drum, band(1.8, 2.02), c.accent, lift=0.05), inlay(drum, band(1.66, 1.72), c.glow, 0.04),
               studs).on("forearm.L")
    yield fist(c.accent, colour, 1.2 + 0.5 * size)


def _head(c, form):
    yield _HELM.skin(c.armour, 14)
    yield inlay(_HELM, about(0, (0, 0.1, 0.3), (70, 0.12, 0.3)), RECESS)
    yield pair(inlay(_HELM, [(9, 0.185, 0.215), (32, 0.18, 0.25), (46, 0.22, 0.27)], c.hot, 0.028))
    yield plate(_HELM, about(0, (0, 0.215, 0.32), (45, 0.29, 0.36), (180, 0.27, 0.34)), c.trim, lift=0.04)
    jaw = _HELM.padded({-0.08: 0.07, 0.2: 0.02})
    yield plate(jaw, about(0, (0, -0.08, 0.15), (45, -0.06, 0.13), (75, -0.04, 0.22), (110, 0, 0.2)), c.accent,
                ridge=0.02)
    yield pair(stripe(jaw, [(angle, -0.04), (angle, 0.11)], 7, RECESS, 0.06) for angle in (9, 25, 41))
    yield pair(gem(_HELM.at(92, 0.17, 0.07), X, 0.06, c.glow, c.trim))
    yield blade([(0, -0.27, 0.3), (0, -0.14, 0.48), (0, 0.1, 0.5), (0, 0.29, 0.3)], (0.03, 0.05 + 0.04 * form, 0.03),
                c.accent, X, thickness=0.6)


def _tower(c):
    """A battlemented turret that rises behind the shoulder, with lit arrow slits."""
    sections = [(0, 0), (0.02, 0.2), (0.7, 0.24), (0.78, 0.34), (0.9, 0.34), (0.91, 0)]
    turret, wall = (rod((0.45, 0.62, 2.7), (0.86, 0.72, 4.75), shape) for shape in (sections, [(0, 0.33)]))
    yield turret.skin(lambda angle, t: c.accent if t > 0.7 else c.armour, 12, 40)
    for angle in range(0, 360, 60):
        yield stripe(turret, [(angle, 0.42), (angle, 0.68)], 20, c.glow)
        yield plate(wall, [(angle - 18, 0.86, 0.99), (angle + 18, 0.86, 0.99)], c.trim, lining=c.armour)


def build(form, c):
    body = Body(c, chest=1.18, waist=1.42, arms=1.2, legs=1.25, shins=1.4)
    size = (1.1, 1.4, 1.5)[form]
    yield figure(body), core(body, 6, 1.0, 0.15), armour.belt(body), armour.backplate(body), armour.lames(body)
    yield pair(great_gauntlet(body, c.accent if form == 2 else c.armour, 0.9 + 0.2 * form),
               armour.boot(body, knee=None), armour.round_pauldron(body, size=size))
    yield on_head(_head(c, form), offset=(0, -0.08, 0.0))
    dome = armour.dome(size)
    if form == 0:
        yield armour.pectorals(body, trim=c.trim)
        for angle in range(0, 181, 45):
            yield pair(stud(dome.at(angle, 0.4), dome.normal(angle, 0.4), 0.06, c.trim).on(PAULDRON))
        return
    yield armour.cuirass(body, point=2.74), armour.tassets(body, hem=1.5, flare=0.2)
    yield armour.tabard(body, c.accent, 1.45)
    for angle, t in ((20, 0.5), (90, 0.45), (160, 0.5), (90, 0.93)):
        yield pair(spike(*dome.at(angle, t, (-0.02, 0.3)), 0.12, c.glow if form == 2 else c.trim, 6).on(PAULDRON))
    if form == 2:
        yield pair(_tower(c))
