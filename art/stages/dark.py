"""The void of special attacks: ripples of energy on a faint floor, rising streaks and floating shards."""

import numpy as np

import heavens
from model import Layer, save
from paint import bell, canvas, cells, coordinates, mix, png, rgba, scaled, smoothstep
from shapes import UP, at, lathe, scatter
from stage import Stage, ground

# radius, half the width, colour
RINGS = ((4.6, 0.07, "5838b0"), (5, 0.22, "281860"), (8.5, 0.14, "383090"), (14, 0.35, "402888"), (23, 0.9, "302070"))


def _floor_texture():
    rng = np.random.default_rng(1)
    slab, border = cells(*coordinates(512, 512), rng.random((40, 2)))
    floor = scaled("241848", rng.uniform(0.85, 1.15, 40)[slab])
    return png(mix(floor, "5434a0", bell(border, 0.003) * 0.8 + bell(border, 0.012) * 0.2), 24)


def _streak_texture(rng):
    """Streaks with a bright head towards the top, which is the way that they travel."""
    u, v = coordinates(512, 128)
    picture = canvas(512, 128, "000000")
    for _ in range(26):
        behind = (v - rng.random()) % 1 / rng.uniform(0.25, 0.6)
        streak = bell((u - rng.random() + 0.5) % 1 - 0.5, rng.uniform(0.001, 0.003))
        streak *= smoothstep(0, 0.1, behind) * smoothstep(1, 0.1, behind) * rng.uniform(0.3, 0.8)
        picture[..., :3] += streak[..., None] * mix("9048f0", "4070f0", rng.random())[:3]
    return png(picture, 64)


def _streaks(rng):
    layer = Layer("Streaks", _streak_texture(rng), additive=True, haze=False, two_sided=True, scroll=[0, 0.45])
    levels = ((0, 0.2), (4, 1), (12, 0.6), (24, 0))
    bearings = range(0, 361, 15)
    layer.sheet([[at(bearing, 36, y) for bearing in bearings] for y, _ in levels],
                [[scaled("ffffff", strength)] for _, strength in levels],
                [[(bearing / 72, -y / 22) for bearing in bearings] for y, _ in levels])
    return layer


def _rings():
    layer = Layer("Rings", additive=True, haze=False, two_sided=True)
    for radius, width, colour in RINGS:
        profile = [(radius + offset, 0.008) for offset in (width, 0, -width)]
        layer.band(lathe(0, profile, 56), ["000000", colour, "000000"])
    return layer


def export():
    void = Stage(9, "a888f0", "40307c")
    rng = void.rng
    for place in scatter(rng, 46, 19, 34):
        size = rng.uniform(0.15, 0.6)
        lean = np.array([(1, 0, 0), (rng.uniform(-0.35, 0.35), 1, 0), (0, 0, 1)])
        shard = lathe(0, [(0, -size * 2.6), (size, 0), (0, size * 1.6)], 4, rng.uniform(0, 90))
        centre = place + UP * rng.uniform(1.8, 11)
        void.solid([centre + ring @ lean for ring in shard], "9080d8", shadow=False)
    motes = heavens.glows()
    for place in scatter(rng, 110, 16, 32):
        size = rng.uniform(0.15, 0.5)
        heavens.card(motes, place + UP * rng.uniform(0.5, 14), size, size, colour=rgba(void.pick(("8050d0", "4068c8"))))
    floor = ground(_floor_texture(), 10, lambda x, z: mix("ffffff", "686080", smoothstep(2, 14, np.hypot(x, z))))
    save("dark", [void.scenery, floor, _streaks(rng), _rings(), motes])
