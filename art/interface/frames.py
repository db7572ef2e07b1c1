"""Panels, buttons, tiles and plates. All are sliced: their borders are in src/scene/kit/skins.hpp."""

from functools import partial

from svg import (AMBER, BLUE, CYAN, GOLD, ICE, INK, NAVY, RED, WHITE, across, box, cut_box, down, fill, halo, inked,
                 leaning_box, moved, polygon, save, stroke, within)


def glass(name, edge, top):
    """Only the middle third stretches, so the shading changes there."""
    shape = partial(cut_box, 176, 176, 34)
    corner = "M0 54V34L34 0H54L49 7H37L7 37V49Z"
    save(name, (192, 192), moved(
        8, 8,
        halo(shape(), edge, 5, 0.8),
        fill(shape(), down((0.3, top, 0.95), (0.7, "#080f2a", 0.97))),
        within(shape(), halo(shape(), edge, 16, 0.3)),
        stroke(shape(9), edge, 1.5, opacity=0.22),
        stroke(shape(), edge, 3),
        fill(corner, ICE),
        moved(176, 176, fill(corner, ICE), scale=-1)))


def button(name, tones):
    shape = partial(cut_box, 156, 120, 30)
    face = cut_box(146, 101, 27)
    save(name, (160, 128),
         moved(2, 7, fill(shape(), INK, opacity=0.45)),
         moved(2, 2, fill(shape(), INK), fill(shape(4), tones.deep)),
         moved(7, 7,
               fill(face, down((0.1, tones.light), (0.8, tones.body))),
               within(face,
                      fill(box(0, 0, 146, 48), down((0, WHITE, 0.34), (1, WHITE, 0.1))),
                      fill(box(0, 78, 146, 23), down((0, tones.light, 0), (1, tones.light, 0.7))),
                      fill("M0 62L36 0H28L0 48Z", WHITE, opacity=0.22),
                      stroke(face, down(tones.shine, tones.light), 6))))


def tile():
    shape = partial(cut_box, 160, 160, 15)
    save("tile", (160, 160), fill(shape(2), down((0.2, "#122258"), (0.8, "#2a62b8"))))
    save("tile_frame", (160, 160), stroke(shape(4), INK, 8), stroke(shape(5), down(WHITE, "#c0cce0"), 4.5))
    save("tile_glow", (208, 208), moved(24, 24, halo(shape(), WHITE, 14), stroke(shape(3), WHITE, 8)))


def card_frame():
    shape = partial(cut_box, 160, 160, 15)
    corner = inked("M3 56V16L16 3H56L44 15H26L15 26V44Z", GOLD.shine, 2.5)
    save("card_frame", (160, 160), stroke(shape(7), INK, 14), stroke(shape(7), down(*GOLD[:3]), 8),
         corner, moved(160, 160, corner, scale=-1))


def plates():
    save("plate", (96, 96), fill(cut_box(96, 96, 15, 1), WHITE))
    well = cut_box(96, 96, 15, 2)
    save("well", (96, 96), fill(well, INK, opacity=0.72), stroke(well, "#3470b8", 2.5))
    shape = partial(leaning_box, 160, 72, 26)
    save("name_plate", (160, 72), fill(shape(1), INK), fill(shape(4), WHITE),
         fill(shape(7), down("#f0f0f0", (0.48, "#d4d4d4"), (0.52, "#bcbcbc"), "#a4a4a4")))
    chip = leaning_box(160, 80, 24, 3)
    save("chip", (160, 80), inked(chip, down(NAVY, "#182e6c"), 3), stroke(leaning_box(160, 80, 24, 4), CYAN, 2.5))


def ribbon():
    body = polygon((84, 6), (314, 6), (276, 106), (46, 106))
    wing = inked(polygon((56, 16), (72, 16), (40, 100), (24, 100)), AMBER, 3) + inked(
        polygon((32, 34), (42, 34), (18, 94), (8, 94)), CYAN, 3)
    save("ribbon", (360, 112),
         inked(body, down("#2463d0", (0.48, "#17409c"), (0.52, "#123282"), "#0c1c52"), 5),
         stroke(body, down(ICE, CYAN), 3), wing, moved(360, 112, wing, scale=-1))


def band():
    """Lies behind a line of text over the battle, and fades at both ends."""
    def fading(colour, opacity):
        return across((0, colour, 0), (0.16, colour, opacity), (0.84, colour, opacity), (1, colour, 0))

    save("band", (512, 64), fill(box(0, 2, 512, 60), fading(INK, 0.88)),
         fill(box(0, 1, 512, 3) + box(0, 60, 512, 3), fading(CYAN, 0.9)))


def export():
    glass("panel", CYAN, "#14286a")
    glass("panel_hostile", "#ff5a6a", "#481230")
    for name, tones in (("primary", GOLD), ("secondary", BLUE), ("danger", RED)):
        button(f"button_{name}", tones)
    tile()
    card_frame()
    plates()
    ribbon()
    band()
