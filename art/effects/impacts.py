"""Blows, falls and explosions. Those on the ground have their origin on it; the others, in their middle."""

from layers import LEVEL, UP, arcs, bolts, flash, glints, puffs, rocks, shockwave, sparks, star, swelling

HOT = {"colour": "ff8414", "core": "fffbd0"}
DUST = {"colour": "887878", "core": "b4a498"}
FIRE = {"colour": "ff8c18 f04c14 b02418 4c2430 382c3c", "core": "fff8b0 ffd040 ff9420 d84c1c 644c58"}
SMOKE = {"colour": "a03018 40283c 302838", "core": "ff8828 6c4c54 5c5060"}


def hit_spark():
    return [
        flash(life=0.16, size=2.4, advance=1, **HOT),
        shockwave(life=0.26, size=swelling(2.7), stretch=0.14, advance=1, colour="ffe9a8"),
        sparks(count=14, life=(0.18, 0.36), size=0.17, scale=(0.6, 1.2), distance=0.3, speed=(8, 16), drag=7, advance=1,
               **HOT),
        star(life=0.2, size=swelling(2.5, 0.65), advance=1.1, **HOT),
    ]


def _dust_cloud(count, size, speed, life):
    return puffs(count=count, life=(life * 0.7, life), size=swelling(size), position=(0, size * 0.22, 0),
                 aim=(0, 0.15, 0), scatter=(1, 0.15, 1), distance=0.4, speed=(speed * 0.5, speed), drag=3.5,
                 acceleration=(0, 0.5, 0), **DUST)


def crash():
    return [
        shockwave(life=0.5, size=swelling(7), axis=UP, position=(0, 0.08, 0), colour="ffe9c0"),
        _dust_cloud(16, 2.1, 11, 1.3),
        rocks(count=16, life=(0.7, 1.1), size=0.36, aim=(0, 1.3, 0), speed=(4, 8), box=(0.6, 0, 0.6)),
        sparks(count=12, life=(0.25, 0.45), size=0.16, aim=(0, 0.9, 0), speed=(9, 16), drag=5, **HOT),
        star(life=0.2, size=swelling(4.4, 0.6), position=(0, 0.6, 0), advance=1.5, **HOT),
    ]


def rubble():
    return [
        _dust_cloud(14, 1.3, 9, 1.7),
        rocks(count=22, life=(0.6, 1), delay=(0, 0.25), size=0.24, aim=(0, 1.5, 0), speed=(3, 6.5), box=(1.2, 0, 1.2)),
    ]


def _explosion(width, lobes, life):
    return [
        shockwave(life=life * 0.4, size=swelling(width * 1.6), axis=(0.15, 1, 0.3), stretch=0.1, **HOT),
        puffs(count=lobes // 2, delay=(0.1, 0.25), life=(life * 0.8, life), size=swelling(width * 0.42),
              distance=width * 0.12, speed=(width * 0.6, width * 0.9), drag=3.5, aim=(0, 0.4, 0),
              acceleration=(0, 1.2, 0), **SMOKE),
        puffs(count=lobes, delay=(0, 0.12), life=(life * 0.55, life * 0.8), size=swelling(width * 0.44),
              speed=(width * 0.9, width * 1.9), drag=5.5, acceleration=(0, 1, 0), advance=1.2, **FIRE),
        puffs(count=3, delay=(0, 0.15), life=life * 0.45, size=swelling(width * 0.5), speed=width * 0.5, drag=5,
              advance=3, colour="ffc030 ff9020 f05018", core="ffffff fff4a0 ffc030"),
        rocks(count=lobes, life=(life * 0.5, life * 0.7), size=width * 0.05, aim=(0, 0.7, 0),
              speed=(width, width * 1.8), advance=1),
        sparks(count=lobes * 2, delay=(0, 0.15), life=(life * 0.25, life * 0.55), size=width * 0.028, stretch=9,
               speed=(width * 1.5, width * 3.4), drag=3, acceleration=(0, -4, 0), advance=1, **HOT),
        shockwave(life=life * 0.22, size=swelling(width * 1.3), stretch=0.07, advance=3, colour="fff0c0"),
        star(life=life * 0.15, size=swelling(width * 1.35, 0.4), advance=3, **HOT),
    ]


def big_explosion():
    return _explosion(7, 14, 1.8)


def blast():
    return _explosion(4, 10, 1.3)


def _electric(life, **colours):
    crackle = {"delay": (0, life), "life": (0.1, 0.18), "scale": (0.6, 1.1), "box": (0.8, 1.3, 0.8), "advance": 1.2}
    return [
        flash(life=0.3, size=4, advance=1, **colours),
        bolts(count=28, size=2.6, **crackle, **colours),
        arcs(count=22, size=2.2, **crackle, **colours),
        sparks(count=26, delay=(0, life), life=(0.2, 0.35), size=0.11, box=(0.5, 1, 0.5), speed=(4, 9), drag=4,
               **colours),
    ]


def electric_a():
    return _electric(0.9, colour="28a8ff")


def electric_b():
    return _electric(1.1, colour="ffc818")


def success_burst():
    gold = {"colour": "ffc428"}
    return [
        flash(life=0.5, size=7, advance=-1, **gold),
        star(life=0.4, size=swelling(8), advance=-1.5, **gold),
        shockwave(life=0.6, size=swelling(7.5), stretch=0.07, **gold),
        shockwave(life=0.7, delay=0.08, size=swelling(8), axis=(0, 1, 0.25), stretch=0.08, colour="60e0ff"),
        sparks(count=28, life=(0.35, 0.7), size=0.15, stretch=9, distance=0.8, speed=(8, 16), drag=4, **gold),
        glints(count=30, delay=(0, 0.5), life=(0.6, 1.1), size=(0, 0.7, 0.3, 0.55, 0), scale=(0.5, 1),
               box=(0.5, 1.4, 0.5), scatter=LEVEL, speed=(3, 9), drag=3, acceleration=(0, 1.5, 0), **gold),
    ]


EFFECTS = (hit_spark, crash, rubble, big_explosion, blast, electric_a, electric_b, success_burst)
