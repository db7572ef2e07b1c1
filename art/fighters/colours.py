"""Colours of fighters: display-space RGBA, where an alpha of 0 means self-lit."""

from typing import NamedTuple

Colour = tuple[float, float, float, float]


def paint(code: str) -> Colour:
    return (*(channel / 255 for channel in bytes.fromhex(code)), 1.0)


def light(code: str) -> Colour:
    return (*paint(code)[:3], 0.0)


def mix(first: Colour, second: Colour, share: float) -> Colour:
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def darker(colour: Colour, share=0.3) -> Colour:
    return mix(colour, (0.09, 0.07, 0.17, colour[3]), share)


def lighter(colour: Colour, share=0.2) -> Colour:
    return mix(colour, (0.97, 0.97, 1.0, colour[3]), share)


def tipped(colour: Colour, tip: Colour) -> list[Colour]:
    """The bands of a feather whose last quarter is another colour."""
    return [colour, colour, colour, tip]


# Triangles of this colour become the chest core, which the game tints.
CORE = light("ffffff")
RECESS = paint("191728")
BONE = paint("f4ecd6")
STEEL = paint("b4bfd0")


class Palette(NamedTuple):
    suit: Colour
    armour: Colour
    accent: Colour
    trim: Colour
    glow: Colour

    @property
    def hot(self) -> Colour:
        """The heart of a glow: eyes, and the tips of flames."""
        return (*(min(1.0, channel * 1.35 + 0.18) for channel in self.glow[:3]), 0.0)


def palette(codes: str) -> Palette:
    """From five hex codes: suit, armour, accent, trim and glow."""
    *paints, glow = codes.split()
    return Palette(*map(paint, paints), light(glow))
