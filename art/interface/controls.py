"""The mini-games' controls: round buttons, their cues, and the timing dial."""

from svg import (BLUE, GOLD, GREEN, ICE, INK, RED, STEEL, WHITE, YELLOW, box, circle, down, fill, halo, inked, moved,
                 polar, polygon, radial, ring, save, star, stroke, tag, within)

# Each colour has a shape of its own, for players who cannot tell red from green.
COLOURS = {
    "red": (RED, "M0-56L56 40H-56Z"),
    "green": (GREEN, circle(50)),
    "yellow": (YELLOW, box(-43, -43, 86, 86)),
}


def dome(name, tones, *mark):
    studs = "".join(circle(3, *polar(128, angle)) for angle in range(45, 360, 90))
    save(name, (300, 300),
         fill(circle(142, 0, 7), INK, opacity=0.45),
         fill(circle(142), INK),
         fill(circle(137), down(WHITE, (0.2, STEEL.shine), (0.55, STEEL.body), (1, STEEL.light))),
         fill(circle(133), down(STEEL.light, STEEL.deep)),
         fill(studs, STEEL.shine),
         fill(circle(121), INK),
         fill(circle(116), tones.deep),
         fill(circle(111, 0, -4), radial(tones.light, (0.6, tones.body), (1, tones.deep), cy=0.64, r=0.82)),
         stroke(circle(109, 0, -4), down((0, tones.shine), (0.6, tones.light, 0.2), (1, tones.shine, 0.6)), 3),
         fill("M-96-30A99 99 0 0 1 96-30C50-8-50-8-96-30Z", down((0, WHITE, 0.6), (1, WHITE, 0.06))),
         moved(0, -4, *mark), centred=True)


def engraved(shape, tones):
    return stroke(shape, tones.deep, 32) + stroke(shape, WHITE, 17)


def cue(name, tones, shape):
    paint = down(tones.light, tones.body)
    save(name, (192, 192), moved(
        0, 6 if name == "cue_red" else 0,
        stroke(shape, INK, 30), stroke(shape, WHITE, 21), stroke(shape, paint, 12), fill(shape, paint),
        within(shape, fill("M-60-60H60V-14Q0 10-60-2Z", down((0, WHITE, 0.6), (1, WHITE, 0.14)))),
        scale=1.32), centred=True)


def hidden_cue():
    shape = polygon(*(polar(84, angle) for angle in range(0, 360, 60)))
    mark = tag("text", "?", y=42, font_family="Play", font_weight="bold", font_size=120, text_anchor="middle", fill=ICE)
    save("cue_hidden", (192, 192), stroke(shape, INK, 20), fill(shape, down(STEEL.body, STEEL.deep)),
         stroke(shape, STEEL.light, 8), mark, centred=True)


def dial():
    """The track runs clockwise for 270 degrees from the bottom left. The white parts are tinted and filled."""
    def arc(radius):
        (left, y), (right, _) = polar(radius, 225), polar(radius, 135)
        return f"M{left} {y}A{radius} {radius} 0 1 1 {right} {y}"

    def part(name, *drawing):
        save(f"dial_{name}", (480, 480), *drawing, centred=True)

    def ticks(step, inner):
        return "".join(polygon(polar(inner, angle), polar(113, angle)) for angle in range(225, 496, step))

    part("base", fill(circle(226), radial((0.3, "#1a3074", 0.95), (1, "#080f2a", 0.95))),
         stroke(arc(166), INK, 92, stroke_linecap="butt"), stroke(arc(148), "#222e58", 48, stroke_linecap="butt"),
         stroke(ticks(9, 106), STEEL.light, 2), stroke(ticks(45, 98), ICE, 4),
         fill(circle(88), INK), stroke(circle(84), down(STEEL.shine, STEEL.body), 5),
         stroke("M-46 152H46M-32 170H32M-18 188H18", STEEL.body, 7))
    lugs = "".join(polygon(polar(222, a - 9), polar(235, a - 6), polar(235, a + 6), polar(222, a + 9))
                   for a in range(0, 360, 45))
    part("frame", stroke(lugs, INK, 8), fill(ring(212, 231), INK), fill(ring(216, 227), down(WHITE, "#b0b0b0")),
         fill(lugs, "#e8e8e8"))
    part("ring", fill(ring(124, 172), radial((0.72, "#a8a8a8"), (0.88, WHITE), (1, "#e0e0e0"))))
    part("window", fill(ring(177, 209), radial((0.84, "#d0d0d0"), (0.93, WHITE))))
    needle = polygon((-15, -40), (-11, -186), (0, -218), (11, -186), (15, -40))
    save("dial_needle", (48, 480), inked(needle, WHITE, 6), centred=True)
    save("lamp", (160, 160), fill(circle(76), radial(WHITE, (0.5, "#e4e4e4"), (1, "#747474"), cy=0.6, r=0.6)),
         fill("M-58-26A64 64 0 0 1 58-26C30-12-30-12-58-26Z", down((0, WHITE, 0.95), (1, WHITE, 0.1))), centred=True)


def export():
    for colour, (tones, shape) in COLOURS.items():
        dome(f"push_{colour}", tones, engraved(shape, tones))
        cue(f"cue_{colour}", tones, shape)
    dome("push_stop", RED)
    dome("push_blue", BLUE)
    burst = star(8, 44, 78)
    dome("push_power", GOLD, stroke(burst, GOLD.deep, 14), fill(burst, WHITE))
    hidden_cue()
    save("cue_ring", (256, 256), halo(circle(108), WHITE, 11), stroke(circle(108), WHITE, 8), centred=True)
    dial()
