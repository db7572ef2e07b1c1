"""Pyrrin, the duellist, with antlers and a blade on each forearm."""

from functools import partial

import numpy as np

import armour
import helms
import wings
from anatomy import Body, abdominals, core, figure, on_head
from colours import BONE, palette
from mesh import X, join, pair
from plates import plate
from shapes import blade, horn, shard

AURA = "ff2ea6"
PALETTES = [
    palette("b81f78 f6eddc 70205c e8c08a ff4cb0"),
    palette("4e1c50 f0288f f6eddc fff0d8 ff54b8"),
    palette("e0248e 4e1c58 f6eddc ffd27a ff3ca8"),
]


def _antler(c, form):
    beam = np.array([(0.1, -0.08, 0.44), (0.26, -0.02, 0.62), (0.4, 0.12, 0.82), (0.38, 0.24, 1.1)])
    tines = [(1, (-0.04, -0.24, 0.22)), (2, (0.24, 0.08, 0.12)), (2, (-0.16, -0.12, 0.24)), (1, (0.3, -0.04, 0.02))]
    colours = [BONE, c.glow] if form else BONE
    parts = [horn(beam, 0.055, [BONE, BONE, c.glow] if form else BONE, 5)]
    parts += [horn([beam[at], beam[at] + np.multiply(reach, (0.65, 0.65, 0.3)), beam[at] + reach], 0.04, colours, 4, 3)
              for at, reach in tines[: 2 + form]]
    return join(parts).scaled((0.9, 1.08, 1.35)[form], beam[0])


def _forearm_blade(body, length):
    arm, c = body.arm, body.colours
    line = arm.at(105, (1.15, 1.7, 2 + length / 2, 2 + length), (0.02, 0.2, 0.26, 0.16))
    return blade(line, (0.04, 0.15, 0.11, 0), BONE, (0.5, -1, 0.25), c.glow, 0.2, 8).on("forearm.L")


def _head(c, form):
    cheek = [(12, -0.06, -0.05), (45, -0.03, 0.1), (90, 0.05, 0.26)]
    ear = shard((0.19, 0.0, 0.24), (0.44, 0.2, 0.42), 0.07, c.armour, (0.5, -1, 0))
    plume = [(0, 0.15, 0.45), (0, 0.42, 0.4), (0, 0.52, 0.05), (0, 0.66, -0.2)]
    yield helms.mask(c, c.armour if form else c.suit, BONE, helms.FIERCE), helms.brow(c.trim, 0.5)
    yield pair(plate(helms.SKULL, cheek, c.suit, lift=0.015), ear, _antler(c, form))
    yield blade(plume, (0.04, 0.11, 0.08, 0), c.accent, X, thickness=0.6)


def build(form, c):
    body = Body(c, chest=0.92, waist=0.82, arms=0.86, legs=0.92, shins=0.85)
    yield figure(body), core(body, 4, 1.6, 0.105), armour.belt(body), armour.backplate(body)
    yield on_head(_head(c, form), size=1.1)
    yield pair(armour.gauntlet(body, size=0.98), armour.boot(body, knee=0.6), _forearm_blade(body, 1.1 + 0.2 * form))
    if form == 0:
        yield armour.pectorals(body, trim=c.trim), abdominals(body), pair(armour.thigh_flash(body), armour.armlet(body))
        yield armour.pointed_pauldron(body, size=0.95), join(armour.round_pauldron(body, size=0.8)).mirrored()
        return
    yield armour.cuirass(body, point=2.48), armour.emblem(body, c.accent, [(26, 3.42), (56, 3.26)], 0.055)
    yield armour.collar(body, height=3.8)
    yield pair(armour.pointed_pauldron(body, rise=18)), armour.coat_tails(body, c.armour, c.suit, 1.0)
    yield pair(armour.thigh_flash(body))
    if form == 2:
        sword = partial(shard, width=0.12, colours=BONE, facing=armour.WING_FACING, edge=c.glow)
        yield pair(wings.fan(sword, [(48, 1.5), (72, 1.75), (96, 1.7), (120, 1.5)], gap=0.55))
