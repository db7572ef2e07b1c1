"""Every model of the game, by the name of its file.

A character is a module with an `AURA`, one of `PALETTES` for each form, and `build(form, colours)`, which yields its
parts. Its number is its place in the lists below. Parts are modelled in the skeleton's axes and rest pose.
"""

from functools import partial
from typing import Callable, NamedTuple

from colours import Palette, paint
from guardians import brisal, corvan, dark, dovrak, kestar, lunric, oltrem, pyrrin, vashen
from guardians.fusions import FUSIONS
from monsters import elvast, fenrow, grulm, hallex, ombrith, savrin

GUARDIANS = [brisal, kestar, dovrak, lunric, vashen, oltrem, pyrrin, corvan]
MONSTERS = [hallex, fenrow, ombrith, savrin, grulm, elvast]


class Model(NamedTuple):
    name: str
    describe: Callable
    colours: Palette
    aura: tuple[float, float, float]
    monster: bool


def _models():
    characters = [*enumerate(GUARDIANS + MONSTERS, 1), ("dark_", dark)]
    for prefix, character in characters:
        name = character.__name__.rpartition(".")[2].title()
        aura, monster = paint(character.AURA)[:3], character in MONSTERS
        for form, colours in enumerate(character.PALETTES):
            yield f"{prefix}{'abc'[form]}", Model(name, partial(character.build, form), colours, aura, monster)
    for partners, (describe, colours) in FUSIONS.items():
        yield f"fusion_{partners}", Model("Fusion", describe, colours, colours.glow[:3], False)


CAST = dict(_models())
