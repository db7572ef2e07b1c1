"""What the battle shows without being touched: bars, the combo flame, praise plates and tutorial pointers."""

from functools import partial

from svg import (GOLD, INK, RED, STEEL, WHITE, YELLOW, box, down, fill, halo, inked, leaning_box, moved, polygon, save,
                 stroke, within)


def bar():
    """The three share one outline, so that they lie exactly over each other at any size."""
    shape = partial(leaning_box, 128, 64, 24)
    save("bar_frame", (128, 64), fill(shape(0.5), INK), fill(shape(3), down(STEEL.shine, STEEL.light)),
         fill(shape(6), INK), fill(shape(9), down("#0a1028", "#1e2a52")))
    # Cropped to its tips, so that the last sliver of health still shows.
    save("bar_fill", (102, 64),
         moved(-13, 0, fill(shape(9), down((0.1, WHITE), (0.5, WHITE), (0.56, "#e4e4e4"), "#cccccc"))))
    save("bar_gloss", (128, 64), within(shape(9), fill(box(0, 11, 128, 15), down((0, WHITE, 0.5), (1, WHITE, 0.08)))))


def flame():
    outer = ("M0 112C-58 112-88 70-84 26C-82 0-68-18-60-44C-48-32-44-20-42-8C-40-52-6-72-4-114C30-92 44-58 40-24"
             "C50-30 56-42 58-54C76-28 86 0 84 30C82 76 52 112 0 112Z")
    middle = "M0 106C-40 106-62 76-54 36C-46 46-38 50-30 50C-34 10-4-10 2-48C24-22 28 8 22 34C34 30 44 20 50 8"
    core = "M0 104C-24 104-32 82-24 66C-16 52-4 44 0 26C14 44 30 60 28 80C26 94 16 104 0 104Z"
    save("flame", (208, 256), halo(outer, "#ff5a10", 12), fill(outer, down("#ff3020", "#ff7a10")),
         fill(middle + "C68 56 48 106 0 106Z", down(GOLD.body, YELLOW.light)), fill(core, YELLOW.shine), centred=True)


def praise(name, tones):
    slash = polygon((-330, -72), (120, -84), (110, -104), (300, -88), (440, -100), (372, -46), (424, -40), (350, 8),
                    (392, 22), (318, 72), (-110, 84), (-100, 104), (-300, 88), (-440, 100), (-372, 46), (-424, 40),
                    (-350, -8), (-392, -22))
    streaks = "M-420-50L400-70L-420-36ZM420 46L-400 70L420 32Z"
    save(name, (912, 240), inked(slash, down(tones.light, (0.55, tones.body), (1, tones.deep)), 9),
         within(slash, fill(streaks, tones.shine, opacity=0.45), stroke(slash, tones.shine, 8)), centred=True)


def pointers():
    hand = ("M44 26a16 16 0 0 1 32 0V76a14 14 0 0 1 27 6a13 13 0 0 1 25 8a12 12 0 0 1 23 8V132C151 152 142 160 138 174"
            "H62C52 154 30 140 13 112C6 98 22 86 34 98L44 110Z")
    save("tap_hand", (168, 208), inked(hand, down((0.3, WHITE), (1, "#b8cce8")), 6),
         stroke("M76 76V102M103 84V106M128 92V110", INK, 4), inked(box(56, 174, 88, 24), down(*GOLD[1:3]), 6))
    arrow = "M42 10H86V66H118L64 132L10 66H42Z"
    save("arrow", (128, 144), inked(arrow, down(GOLD.light, GOLD.body), 6), within(arrow, stroke(arrow, GOLD.shine, 7)))


def export():
    bar()
    flame()
    praise("praise_red", RED)
    praise("praise_yellow", GOLD)
    pointers()
