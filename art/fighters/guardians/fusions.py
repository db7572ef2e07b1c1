"""Corvan fused with his partners: his own helm and scarf, in their colours and with their signature parts."""

import armour
import wings
from anatomy import Body, core, figure, on_head
from colours import darker, palette, tipped
from guardians import brisal, corvan, dovrak, kestar, lunric, oltrem, vashen
from mesh import pair

_TEAL = kestar.PALETTES[0].accent


def _corvan(body, cloth, *headgear):
    c = body.colours
    yield figure(body), core(body, 5, 1.1, 0.135), armour.belt(body), armour.backplate(body), armour.lames(body)
    yield armour.cuirass(body), armour.emblem(body, c.accent, [(56, 3.34), (60, 3.1)], 0.08), pair(armour.boot(body))
    yield corvan.scarf(cloth, c.hot), on_head(corvan.head(c), *headgear, offset=(0, -0.02, 0.05))


def _flame_and_falcon(c):
    body = Body(c)
    yield _corvan(body, _TEAL, brisal.horns(c, 1.2))
    yield pair(armour.gauntlet(body), kestar.feathered_pauldron(body, c.accent, _TEAL),
               wings.feathered(c.armour, _TEAL, tipped(c.accent, c.glow), 0.85, 6))


def _flame_and_bulwark(c):
    body = Body(c, chest=1.12, waist=1.2, arms=1.15, legs=1.15)
    yield _corvan(body, c.accent, brisal.horns(c, 1.3)), brisal.shoulder_flames(c, 1.15)
    yield pair(dovrak.great_gauntlet(body, c.armour), armour.round_pauldron(body, c.accent, 1.25))


def _falcon_and_moon(c):
    body = Body(c, chest=0.94, waist=0.88, arms=0.9, legs=0.9)
    yield _corvan(body, c.accent, lunric.halo(c, 0.62)), armour.coat_tails(body, c.armour, c.accent)
    yield pair(armour.gauntlet(body), kestar.feathered_pauldron(body, c.armour, c.accent, 1.25))


def _bulwark_and_future(c):
    body = Body(c, chest=1.12, waist=1.2, arms=1.15, legs=1.15, squareness=2.3)
    yield _corvan(body, c.glow), armour.tassets(body)
    yield pair(dovrak.great_gauntlet(body, c.armour, 1.1), vashen.floating_plates(c, c.suit, 3))


def _moon_and_future(c):
    body = Body(c, chest=0.94, waist=0.86, arms=0.9, legs=0.9)
    yield _corvan(body, c.glow, lunric.halo(c, 0.7)), armour.tabard(body, c.armour, 1.0)
    yield pair(armour.gauntlet(body), vashen.floating_plates(c, c.armour, 3), armour.thigh_flash(body))


def _lion(c):
    body = Body(c, chest=1.08, arms=1.08, legs=1.05)
    yield _corvan(body, c.accent, oltrem.mane(oltrem.MANES[0], c.glow, 1.1))
    yield armour.mantle(body, c.accent, darker(c.accent), 0.7, 1.2)
    yield pair(armour.gauntlet(body), armour.round_pauldron(body, size=1.2))


# The letters are the partners: a to f are the first six guardians.
FUSIONS = {
    "ab": (_flame_and_falcon, palette("1c5a68 e02c38 f0f6f8 ffc63f ff9a28")),
    "ac": (_flame_and_bulwark, palette("45404f eba224 d92b38 ffe2a0 ff8a1e")),
    "bd": (_falcon_and_moon, palette("5a34b8 f4f2fc 16c4b8 c9b6f5 6affe6")),
    "ce": (_bulwark_and_future, palette("363c4c e8a022 66748e d6f5a8 b4ff3c")),
    "de": (_moon_and_future, palette("343048 7c42e6 ece6fa c6f56a b4ff3c")),
    "f": (_lion, palette("34304e ffc226 a81e48 fff0c0 ffe566")),
}
