"""The looping effects of a fighter's power, in the colour of its aura."""

from layers import (FORWARD, LEVEL, NONE, UP, UPRIGHT, arcs, blaze, bolts, flames, glints, glow, halo, looping, orb,
                    shaft, shaft_glow, shockwave, sparks, star, swelling, throbbing, veil, whirl)

BEAM_LENGTH = 6.5


def charge():
    near = {"advance": 0.4, "growth": 0.6}
    return looping(
        glow(life=0.2, size=throbbing(2.2), **near),
        shockwave(count=2, life=0.6, size=(2.8, 2, 0.6), stretch=0.06, erosion=(0.9, 0.3, 0), **near),
        sparks(count=16, life=0.36, size=0.07, stretch=9, distance=(1.5, 1.9), speed=-4, erosion=(0.9, 0, 0), **near),
        arcs(count=2, life=0.11, size=1.5, scale=(0.7, 1.1), **near),
        orb(life=0.12, size=throbbing(0.8), **near),
        glints(life=0.16, size=throbbing(1.7, 0.25), erosion=0.2, **near),
    )


def beam():
    along = {"axis": (0, 0, BEAM_LENGTH), "growth": 0.14}
    end = {"position": (0, 0, BEAM_LENGTH), "delay": 0.1, "advance": 1}
    return looping(
        shaft_glow(life=0.1, size=throbbing(2.2), **along),
        shaft(life=0.1, size=throbbing(1.25, 0.08), spin=3600, **along),
        sparks(count=16, life=0.2, size=0.08, stretch=20, position=(0, 0, 1), box=(0.65, 0.65, 0.3), aim=FORWARD,
               scatter=NONE, speed=24),
        shockwave(count=3, life=0.45, size=(1.2, 1.9, 2.1, 2.3), axis=FORWARD, aim=FORWARD, scatter=NONE, speed=13),
        bolts(count=3, life=0.09, size=1.7, position=(0, 0, BEAM_LENGTH / 2), box=(0.3, 0.3, 2.4), advance=0.3),
        star(count=2, life=0.12, size=(2, 2.6), erosion=0, advance=0.3),
        glow(life=0.14, size=throbbing(3.8), **end),
        sparks(count=22, life=0.3, size=0.2, aim=(0, 0, -0.25), scatter=(1, 1, 0.4), distance=0.5, speed=(10, 18),
               drag=3, **end),
        star(count=2, life=0.14, size=(3.2, 4.2), erosion=0, **end),
        shaft(life=0.1, size=throbbing(0.68, 0.08), spin=3600, colour="ffffff", **along),
    )


def fist_glow():
    return looping(
        glow(life=0.24, size=throbbing(1.3), advance=0.4, growth=0.2),
        flames(count=7, life=0.4, size=(0.7, 0.65, 0.3), stretch=1.5, box=(0.12, 0.1, 0.12), scatter=(0.3, 0, 0.3),
               speed=(1.2, 2), opacity=0.9, growth=0.2),
        arcs(life=0.12, size=0.95, advance=0.3),
    )


def shield():
    facing = {"axis": FORWARD, "growth": 0.18, "position": (0, 0, -0.5)}
    return looping(
        veil(life=0.5, size=4, opacity=(0.8, 1, 0.8), **facing | {"axis": (0, 0, 0.9)}),
        halo(life=0.5, size=4.2, stretch=0.09, **facing),
        whirl(count=2, life=0.7, size=4.6, stretch=0.06, spin=400, **facing),
        glints(count=5, life=0.4, size=(0, 0.7, 0), scatter=UPRIGHT, distance=(0.4, 1.9), advance=0.5),
    )


def _aura(width, height, tongues):
    """Flames that stand behind the fighter, so that it stays in plain view."""
    behind = {"advance": -1.5, "growth": 0.3}
    return [
        blaze(count=3, life=0.33, size=(width * 1.15, width * 1.45), stretch=height / width * 0.95, scale=(0.92, 1.05),
              position=(0, height * 0.52, 0), speed=height * 0.4, opacity=(0.2, 0.9, 0.6, 0), **behind),
        flames(count=tongues, life=0.6, size=(width * 0.22, width * 0.3, width * 0.18), stretch=2.2, scale=(0.7, 1.1),
               position=(0, 0.2, 0), aim=(0, 0.6, 0), scatter=LEVEL, distance=width * 0.45, speed=(1.5, 2.5), drag=2,
               acceleration=(0, height * 3.6, 0), tinting=(1, 0.3), **behind),
        shockwave(count=2, life=0.7, size=swelling(width * 1.7, 0.4), axis=UP, position=(0, 0.05, 0), stretch=0.12),
        sparks(count=tongues, life=0.55, size=0.07, stretch=12, position=(0, 0.6, 0), box=(width / 2, 0.5, width / 2),
               aim=UP, scatter=NONE, speed=(height * 0.8, height * 1.5)),
    ]


def power_aura():
    return looping(
        *_aura(2.9, 4.5, 14),
        arcs(count=2, life=0.13, size=1.6, position=(0, 2, 0), box=(0.7, 1.4, 0.7), scale=(0.4, 1.1)),
    )


def aura_small():
    return looping(*_aura(2.6, 4, 8))


def aura_big():
    return looping(
        *_aura(3.8, 5.2, 18),
        whirl(count=3, life=0.8, size=(3.8, 3.4, 2.2), axis=UP, aim=UP, scatter=NONE, speed=5, spin=700),
        bolts(count=3, life=0.12, size=2.4, position=(0, 2.3, 0), box=(1.2, 1.5, 1.2), scale=(0.5, 1.1)),
    )


def backdrop_motes():
    drift = {"position": (0, 2, 0), "box": (6, 3, 4), "aim": UP, "scatter": (0.3, 0, 0.3), "scale": (0.4, 1.1),
             "advance": -4}
    return looping(
        glow(life=2, size=throbbing(9), position=(0, 2.3, 0), opacity=0.4, tinting=(1, 0.8), advance=-5, growth=0.5),
        glow(count=50, life=2.2, size=0.4, speed=(0.4, 1.4), opacity=(0, 1, 1, 0), **drift),
        glints(count=16, life=1.2, size=(0, 0.5, 0), speed=0.5, **drift),
    )


def backdrop_lines():
    return looping(
        sparks(count=44, life=0.6, size=0.09, stretch=45, scale=(0.4, 1.2), position=(0, -2, 0), box=(7, 2, 4), aim=UP,
               scatter=NONE, speed=(12, 20), opacity=(0, 0.8, 0.8, 0), tinting=(1, 0.5), advance=-5),
        halo(count=3, life=2.4, size=(2, 12), axis=UP, stretch=0.025, opacity=(0, 0.8, 0.4, 0)),
    )


EFFECTS = (charge, beam, fist_glow, shield, power_aura, aura_small, aura_big, backdrop_motes, backdrop_lines)
