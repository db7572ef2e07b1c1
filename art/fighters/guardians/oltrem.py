"""Oltrem, the old champion, with a lion's mane and a mantle."""

import numpy as np

import armour
import helms
from anatomy import Body, abdominals, core, figure, on_head
from colours import BONE, RECESS, darker, paint, palette, tipped
from loft import rod
from mesh import FRONT, Z, pair
from plates import about, inlay
from rigging import PAULDRON
from shapes import arc, blade, feather, shard, spike, turning

AURA = "ffd23c"
PALETTES = [
    palette("7d2342 e3ad3c a8384f f8e2a0 ffc83c"),
    palette("54183a ffc226 b81f48 fff3c8 ffe566"),
    palette("4a1434 f8f0dc d01e48 ffc733 ffdc50"),
]
MANES = [paint("c4701f"), paint("b02340"), paint("ff9a2a")]


def mane(colour, tips, size=1.0):
    """Two ruffs of locks around the face, and a third down the nape."""
    for y, radius, sweep, count, shade in ((-0.04, 0.5, 0.1, 11, colour), (0.08, 0.6, 0.26, 10, darker(colour, 0.18)),
                                           (0.16, 0.3, 0.42, 5, colour)):
        roots = arc((0, y, 0.23), 0.15, -150, 150, count)
        points = arc((0, y + sweep * size, 0.17), radius * size, -150, 150, count)
        for root, point in zip(roots, points):
            facing = FRONT + 2 * (root - (0, y, 0.23))
            yield feather(root, point, 0.125, tipped(shade, tips or shade), facing, (0, -0.06, 0.06), 0.5)


def _head(c, form):
    gold = c.trim if form == 2 else c.armour
    yield helms.face(c, gold, gold), helms.brow(darker(gold, 0.15), 0.44)
    yield mane(MANES[form], c.glow if form == 2 else None, 1 + 0.1 * form)
    sections = [(0, 0.13, 0.13, 0.06), (0.8, 0.11, 0.075, 0.06), (1, 0.06, 0.04), (1.02, 0)]
    muzzle = rod((0, -0.15, 0.12), (0, -0.39, 0.09), sections, Z, squareness=2.6)
    yield muzzle.skin(lambda angle, t: gold if angle < 45 else c.trim, 8)
    yield turning((0, -0.34, 0.135), FRONT, [(0.065, 0), (0.055, 0.06), (0, 0.07)], RECESS, 3, 0.7)
    yield inlay(helms.SKULL, about(0, (0, -0.02, 0.08), (42, 0.04, 0.07)), RECESS)
    yield pair(spike((0.07, -0.33, 0.06), (0.065, -0.33, -0.05), 0.025, BONE),
               feather((0.1, -0.16, 0.02), (0.17, -0.24, -0.22), 0.07, BONE, thickness=0.6))
    yield feather((0, -0.23, 0.0), (0, -0.35, -0.3), 0.1, BONE, thickness=0.6)
    if form:
        for x in np.linspace(-0.17, 0.17, 2 * form + 1):
            yield shard((x, -0.22 + abs(x) * 0.5, 0.36), (x * 1.6, -0.22, 0.62 + 0.14 * form - abs(x) * 0.7), 0.05,
                        c.trim, thickness=0.6)


def _talons(dome, colour):
    for angle in (35, 90, 145):
        line = dome.at(angle, (0.55, 0.3, 0.75), (-0.03, 0.16, 0.36))
        yield blade(line, (0.1, 0.08, 0), colour, thickness=0.7).on(PAULDRON)


def _sunburst(colour):
    for index, angle in enumerate(range(-100, 101, 20)):
        root = arc((0, 0.62, 3.7), 0.85, angle, angle)[0]
        point = arc((0, 0.87, 3.7), 1.4 if index % 2 else 1.8, angle, angle)[0]
        yield shard(root, point, 0.12, colour)


def build(form, c):
    body = Body(c, chest=1.1, waist=1.12, arms=1.12, legs=1.08)
    size = 1.0 + 0.15 * form
    yield figure(body), core(body, 10, 1.0, 0.135, 2.97), armour.belt(body), on_head(_head(c, form))
    yield pair(armour.gauntlet(body, size=1.2), armour.boot(body, knee=None), armour.round_pauldron(body, size=size))
    yield armour.mantle(body, c.accent, darker(c.accent, 0.35), (1.55, 0.8, 0.55)[form], 0.95 + 0.17 * form)
    yield armour.tabard(body, c.accent, 1.45 - 0.15 * form), pair(armour.thigh_flash(body))
    if form == 0:
        yield armour.pectorals(body), abdominals(body)
        return
    yield armour.cuirass(body), armour.lames(body), armour.tassets(body), pair(_talons(armour.dome(size), c.trim))
    yield armour.emblem(body, c.trim if form == 2 else c.accent, [(22, 3.36), (48, 3.22), (52, 2.98), (20, 2.76)], 0.06)
    if form == 2:
        yield _sunburst(c.glow)
