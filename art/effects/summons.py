"""What happens on the menu's platforms. The origin is the middle of the platform's top."""

from layers import (LEVEL, NONE, UP, bolts, flash, glints, glow, halo, later, looping, puffs, shaft, shaft_glow,
                    shockwave, sparks, star, swelling, whirl)

ARRIVAL = 3.7  # the seconds from the start of a summons until the fighter stands there
COLUMN_WIDTHS = (0, 0.05, 0.08, 0.1, 0.13, 0.16, 0.2, 0.24, 0.3, 0.36, 0.44, 0.55, 0.8, 1.3, 1.7, 0)


def _summons(width, colour, second_colour):
    """A column of light that builds up, and bursts as the fighter appears in it."""
    main, second = {"colour": colour}, {"colour": second_colour}
    meanwhile, rise = (0, ARRIVAL - 0.5), {"aim": UP, "scatter": NONE}
    column = {"life": ARRIVAL + 0.3, "axis": (0, 14, 0), "position": (0, -0.1, 0), "advance": 1.2, **main}
    widening = [width * share for share in COLUMN_WIDTHS]
    chest = {"position": (0, 2.2, 0)}
    return [
        halo(life=ARRIVAL, size=width * 1.2, axis=UP, position=(0, 0.05, 0), stretch=0.1, growth=0.4, **main),
        shaft_glow(size=[size * 1.7 for size in widening], **column),
        shaft(size=widening, spin=900, **column),
        glow(life=column["life"], size=[size * 1.3 for size in widening], cover=0.8, advance=2, **main),
        whirl(count=24, delay=meanwhile, life=0.9, size=(width * 1.2, width, width * 0.5), stretch=0.25, axis=UP,
              speed=5, spin=600, **rise, **second),
        sparks(count=70, delay=meanwhile, life=0.6, size=0.11, stretch=12, box=(width / 2, 0.2, width / 2),
               speed=(5, 10), **rise, **main),
        bolts(count=16, delay=(ARRIVAL - 1.6, ARRIVAL), life=0.12, size=2.4, box=(0.8, 1.6, 0.8), **chest, **second),
        *later(ARRIVAL - 0.1, [
            flash(life=0.6, size=width * 3, advance=1.5, **chest, **main),
            star(life=0.35, size=swelling(width * 2.8, 0.5), advance=1.5, **chest, **main),
            shockwave(life=0.7, size=swelling(width * 2.6), axis=UP, position=(0, 0.1, 0), **second),
            shockwave(life=0.6, size=swelling(width * 2.6), stretch=0.06, **chest, **main),
            glints(count=26, life=(0.6, 1.1), size=(0.3, 0.6, 0.3, 0.45, 0), box=(0.3, 1.8, 0.3), scatter=LEVEL,
                   speed=(3, 8), drag=3, acceleration=(0, 1.5, 0), **chest, **second),
        ]),
    ]


def spawn_burst():
    return _summons(2.4, "28b8ff", "90f0ff")


def fusion_burst():
    return _summons(3, "ffb020", "ff50c8")


def steam():
    return looping(
        puffs(count=16, life=1.6, size=swelling(1.5), aim=(0, 0.25, 0), scatter=LEVEL, distance=1.3, speed=0.7, drag=1,
              acceleration=(0, 0.9, 0), opacity=(0, 0.6, 0.55, 0.4), colour="8898c0", core="c8d8f0"),
    )


def embers():
    return looping(
        sparks(count=40, life=0.8, size=0.14, stretch=4, scale=(0.5, 1.2), box=(1.2, 0.1, 1.2), aim=(0, 2, 0),
               speed=(2, 6), drag=1, acceleration=(0, 2, 0), colour="ffa020 ff5018", core="fff8c0 ffc040"),
    )


EFFECTS = (spawn_burst, fusion_burst, steam, embers)
