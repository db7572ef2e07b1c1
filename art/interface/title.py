"""The logo in our own lettering, the splash behind it, the versus emblem and the application's icon."""

import random

from crest import crest
from light import flare, glow, rays
from svg import (CYAN, GOLD, INK, WHITE, box, circle, down, fill, group, halo, moved, radial, save, stroke,
                 within)

# Each letter's width and outline, 130 high.
LETTERS = {
    "P": (104, "M-26 0H80L104 24V66L80 90H34V140L0 176V28ZM34 28V62H64L71 55V35L64 28Z"),
    "E": (90, "M0 0H94L84 29H34V50H78V78H34V101H90V130H0Z"),
    "L": (84, "M0 0H34V100H84V130H0Z"),
    "U": (102, "M0 0H34V92L42 100H60L68 92V0H102V106L78 130H24L0 106Z"),
    "M": (130, "M0 0H36L65 52L94 0H130V130H97V58L65 110L33 58V130H0Z"),
    "A": (104, "M0 130V32L32 0H104V130H70V94H34V130ZM34 66H70V28H48L34 42Z"),
    "R": (108, "M0 0H80L104 24V60L86 78L132 176L86 146L52 88H34V130H0ZM34 28V60H64L71 53V35L64 28Z"),
    "V": (112, "M-8-16L36 0L56 84L76 0H112L74 130H38Z"),
    "S": (98, "M22 0H110L96 29H40L34 35V45L40 51H76L98 73V108L76 130H-8L4 101H58L64 95V85L58 79H22L0 57V22Z"),
}
CHROME = ((0, WHITE), (0.44, "#b4ecff"), (0.5, "#3c8cf0"), (0.56, "#1c50c8"), (1, "#8cf0ff"))
MOLTEN = ((0, WHITE), (0.44, GOLD.light), (0.52, "#ff7010"), (1, GOLD.light))


def lettering(word, stops, rim):
    """Leaning, bevelled and extruded, around the origin."""
    gap, x, placed = 11, 0, []
    for letter in word:
        width, outline = LETTERS[letter]
        placed.append((x, outline))
        x += width + gap

    def each(draw, drop=0):
        return "".join(moved(left, drop, draw(outline)) for left, outline in placed)

    def face(outline):
        metal = fill(box(-30, -20, 170, 200), stops[-1][1]) + fill(box(-30, -20, 170, 24), WHITE)
        return within(outline, metal, fill(box(-30, 0, 170, 130), down(*stops)),
                      moved(-2, -2, stroke(outline, INK, 5, opacity=0.35)), moved(1.5, 2, stroke(outline, WHITE, 4)))

    def body(colour, width, drops):
        return "".join(each(lambda o: stroke(o, colour, width) + fill(o, colour), drop) for drop in drops)

    return group(moved(-(x - gap) / 2, -65, each(lambda o: halo(o, rim, 26, 0.7), 6), body(rim, 27, (0, 6, 12)),
                       body(INK, 21, (0, 6, 12)), fill(box(20, 10, x - 60, 90), INK),
                       body("#16307c", 5, (4, 8, 12)), each(face)), transform="skewX(-12)")


def logo():
    save("logo", (1024, 448), moved(0, -84, crest(), scale=0.9), moved(4, 62, lettering("PELLUMAR", CHROME, CYAN)),
         moved(-452, -6, flare(56)), moved(-14, -146, flare(52)), centred=True, palette=False)


def skyline(dice, base, tallest, colour, windows):
    blocks, lights, x = "", "", 0
    while x < 1024:
        width = dice.randint(12, 34)
        height = round(dice.uniform(0.3, 1) * tallest * (0.45 + abs(x - 512) / 512))
        blocks += fill(box(x, base - height, width + 1, 300), colour)
        if dice.random() < 0.3:
            blocks += fill(box(x + width // 2, base - height - 12, 2, 13), colour)
        lights += "".join(box(left, top, 2, 2) for left in range(x + 3, x + width - 3, 5)
                          for top in range(base - height + 5, 576, 7) if dice.random() < windows)
        x += width
    return blocks + fill(lights, GOLD.light, opacity=0.7)


def splash():
    dice = random.Random(7)
    screen = box(0, 0, 1024, 576)
    stars = "".join(fill(circle(dice.uniform(0.4, 1.1), dice.uniform(0, 1024), dice.uniform(0, 400)), WHITE,
                         opacity=dice.uniform(0.2, 0.9)) for _ in range(170))
    save("splash", (1024, 576),
         fill(screen, down("#050818", (0.45, "#0e2064"), (0.72, "#3a3c9c"), (0.86, "#d8647c"), (0.95, "#ffb060"))),
         stars, moved(512, 250, group(rays(28, 560), opacity=0.1), group(glow(330), opacity=0.14)),
         skyline(dice, 540, 90, "#3c3480", 0), skyline(dice, 560, 80, "#1a1c50", 0.08),
         skyline(dice, 585, 66, INK, 0.14), fill(screen, radial((0.5, INK, 0), (1, INK, 0.6), r=0.72)))


def versus():
    bolt = "M52-150L-38 8H2L-52 150L44-22H6Z"
    save("versus", (352, 320), halo(bolt, CYAN, 10), fill(bolt, WHITE), lettering("VS", MOLTEN, "#ff5a20"),
         centred=True)


def application_icon():
    """For the desktop's window, and at the two sizes that a phone asks of a web app for its home screen."""
    shape = "M-76-124H76Q124-124 124-76V76Q124 124 76 124H-76Q-124 124-124 76V-76Q-124-124-76-124Z"
    drawing = (fill(shape, radial("#2c84f0", (0.55, "#142e88"), (1, "#080f2a"), r=0.7)),
               within(shape, group(rays(16, 190), opacity=0.3), stroke(shape, CYAN, 8)),
               moved(0, 6, crest(), scale=0.56), moved(-8, -30, flare(36)))
    save("icon", (256, 256), *drawing, centred=True)
    for pixels in (192, 512):
        save(f"icon_{pixels}", (256, 256), *drawing, centred=True, pixels=pixels)


def export():
    logo()
    splash()
    versus()
    application_icon()
