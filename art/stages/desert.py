"""The desert: a highway and a power line across cracked sand, among banded mesas."""

import numpy as np

import heavens
from model import save
from paint import cells, coordinates, mix, noise, png, ramp, rgba, scaled, smoothstep
from shapes import UP, at, bearing_of, circle, lathe, rectangle, scatter, tube, turned
from stage import Stage, ground

# From the foot up: share of the radius, share of the height, and the colour of the band above.
STRATA = ((1.75, 0, "e4a068"), (1.25, 0.17, "d88858"), (1.0, 0.36, "b85844"), (0.95, 0.55, "eca878"),
          (0.97, 0.62, "cc6848"), (0.9, 0.86, "f0b884"), (0.94, 0.92, "d87850"), (0.84, 1, None))
# bearing, distance, radius, height
MESAS = ((-27, 44, 6, 9), (-17, 52, 1.5, 9.5), (-13.5, 56, 1, 7), (33, 40, 4.5, 8), (44, 44, 1.5, 10), (2, 95, 11, 8),
         (-48, 60, 9, 8), (-66, 34, 2, 7.5), (-88, 55, 9, 10), (-110, 38, 3, 8), (-135, 60, 10, 9), (-160, 42, 2, 9),
         (178, 58, 9, 9), (150, 36, 3, 7), (125, 62, 10, 11), (101, 40, 1.8, 9), (82, 70, 10, 10), (62, 52, 5, 7),
         (24, 100, 7, 13), (-36, 105, 12, 13))
STEEL = "e8e4e0"


def _sand_texture():
    u, v = coordinates(512, 512)
    drift = noise(u, 34, 1, 3, 1.5)
    sand = ramp(drift, {-1.0: "e8b478", -0.9: "eebe80", 0.5: "f0c488", 0.6: "f6d098"})
    ripples = np.sin((v * 22 + u * 7) * 2 * np.pi + noise(u, 22, 2) * 2.6)
    sand = mix(sand, "dca46c", smoothstep(0.4, 0.9, ripples) * smoothstep(0.1, 0.9, drift) * 0.55)
    _, border = cells(u + noise(u, 6, 3) * 0.003, v + noise(u, 6, 4) * 0.003, np.random.default_rng(5).random((110, 2)))
    return png(mix(sand, "bc8058", smoothstep(0.0045, 0.001, border) * smoothstep(0, -0.7, drift) * 0.65), 24)


def _sand_tint(x, z):
    patches = np.sin(x * 0.23 + 1) * np.sin(z * 0.31 + x * 0.1) * 0.4 + smoothstep(6, 40, np.hypot(x, z)) * 0.6
    return mix("ffffff", "f8d4b8", np.clip(patches, 0, 1))


def _highway(x):
    return np.array([x, 0, -3.4 + 1.2 * np.sin(x * 0.16) - 0.004 * x * x])


class Desert(Stage):
    def __init__(self):
        super().__init__(3, "fffcf8", "a888bc", rgba("683860", 0.34))

    def mesa(self, place, radius, height):
        sides = 16 if radius > 4 else 8
        outline = radius * self.rng.uniform(0.76, 1.18, sides)
        rings = []
        for spread, rise, _ in STRATA:
            skirt = max(spread - 1, 0) * max(height * 0.55 - radius, 0)
            radii = outline * spread * self.rng.uniform(0.96, 1.04, sides) + skirt
            rings.append(circle(place, radii, sides, height * rise))
        self.solid(rings, [colour for *_, colour in STRATA[:-1]])

    def arch(self, bearing, distance, span):
        path = np.array([(-1.2, -0.1), (-1.1, 0.4), (-1.04, 0.9), (-0.8, 1.36), (-0.3, 1.52), (0.3, 1.44), (0.8, 1.16),
                         (1, 0.76), (1.02, 0.36), (1.1, -0.1)]) * span
        radii = np.array([0.85, 0.52, 0.44, 0.4, 0.25, 0.18, 0.24, 0.22, 0.3, 0.6]) * span
        colours = [STRATA[band][2] for band in (1, 2, 4, 6, 6, 6, 4, 2, 1)]
        self.solid(tube(turned([(x, y, -distance) for x, y in path], bearing), radii, 5), colours, shadow=False)

    def dune(self, place, size):
        """A winding crest between a sunlit slope and a shaded one."""
        along = np.linspace(-1, 1, 7)
        bulge = np.cos(along * np.pi / 2)[:, None] * size
        spine = place + np.stack([np.sin(along * 4) * 0.25 + along * 0.7, along * 0, along], axis=1) * size * 1.3
        crest = spine + UP * bulge * 0.27
        self.scenery.sheet([spine + bulge * (1.2, 0, 0), crest][::-1], [[rgba("fcd8a0")], [rgba("ecb478")]])
        self.scenery.sheet([spine - bulge * (0.9, 0, 0), crest], [[rgba("e0a070")], [rgba("c88468")]])

    def cactus(self, place, height):
        self.solid(tube([place, place + UP * height], height * 0.1), "58a068")
        for side, fork in ((-1, 0.35), (1, 0.5)):
            arm = np.array([(0, fork, 0), (side * 0.25, fork + 0.04, 0), (side * 0.28, fork + 0.34, 0)])
            self.solid(tube(place + turned(arm, bearing_of(place)) * height, height * 0.07, 3), "58a068", shadow=False)

    def pylon(self, place, height):
        """Builds a lattice tower and returns the points that its wires hang from."""
        frames = [rectangle(place, width * height, width * height, rise * height)
                  for width, rise in ((0.26, 0), (0.15, 0.32), (0.08, 0.62), (0, 1))]
        for lower, upper in zip(frames, frames[1:]):
            for corner in range(4):
                self.strut(lower[corner], upper[corner], 0.035, STEEL if lower[0, 1] < 0.6 * height else "d85848")
                if upper[0, 1] < height:
                    self.strut(lower[corner - 1], upper[corner], 0.022, STEEL)
        tips = []
        for reach, rise in ((0.24, 0.66), (0.17, 0.82)):
            ends = [place + np.array([side * reach * 0.8, rise, side * reach * 0.6]) * height for side in (-1, 1)]
            self.strut(*ends, 0.04, "d85848")
            tips += ends
        return tips

    def power_line(self, places):
        towers = [self.pylon(np.array([x, 0, z], dtype=float), 3.3) for x, z in places]
        for tips, next_tips in zip(towers, towers[1:]):
            for start, end in zip(tips[:2], next_tips):
                wire = [start + (end - start) * t - UP * 2 * t * (1 - t) for t in np.linspace(0, 1, 6)]
                self.solid(tube(wire, 0.016, 3), "786878", shadow=False)

    def lay_highway(self):
        xs = np.arange(-60, 60.1, 1.5)
        for start, end in zip(map(_highway, xs), map(_highway, xs[1:])):
            side = np.array([0, 0, 1.0])
            road, dash = (0.36, end, "8c8088"), (0.025, (start + end) / 2, "f8e8b0")
            for level, (width, finish, colour) in enumerate((road, dash)):
                strip = [start + side * width, finish + side * width, finish - side * width, start - side * width]
                self.marking(np.array(strip), colour, level + 1)
        for x, colour in ((-9, "4888d0"), (-4.6, "e05848"), (0.3, "f0c040"), (5.4, "48a8a0"), (10.5, "e05848")):
            place, heading = _highway(x) + (0, 0, 0.17), _highway(x + 0.5) - _highway(x - 0.5)
            bearing = np.degrees(np.arctan2(heading[2], heading[0]))
            self.box(place, 0.5, 0.16, 0.19, "f4f0e8", bearing)
            cab = [rectangle(place + heading * 0.35, 0.15, 0.15, y, bearing) for y in (0, 0.09, 0.14)]
            self.solid(cab, [colour, "405878"], colour)

    def outpost(self, centre):
        for x, z, roof in ((-1.2, 0.2, "58a0a8"), (-0.2, 0.7, "d86850"), (0.9, 0.3, "58a0a8"), (0.1, -0.6, "d86850")):
            place = centre + (x, 0, z)
            walls = [rectangle(place, 0.66, 0.42, y) for y in (0, 0.1, 0.17, 0.24)]
            self.solid(walls + [rectangle(place, 0.66, 0, 0.38)], ["f8ecd8", "7890a8", "f8ecd8", roof])
        for x in (1.9, 2.8):
            profile = [(0.36, 0), (0.36, 0.3), (0.36, 0.4), (0.36, 0.52), (0, 0.64)]
            self.solid(lathe(centre + (x, 0, -0.5), profile, 9), [STEEL, "d86850", STEEL, STEEL])


CLOUD_TONES = ("c8d0ec", "ece8f4", "fffcf4")
CLOUDS = ((8, 1, 28), (-20, 10, 22), (-62, 2, 30), (24, 12, 22), (70, 3, 28), (-100, 9, 22), (140, 2, 32),
          (105, 13, 24), (-150, 2, 30), (185, 9, 22))


def export():
    desert = Desert()
    rng = desert.rng
    for bearing, distance, radius, height in MESAS:
        desert.mesa(at(bearing, distance), radius, height)
    desert.arch(15, 46, 4)
    desert.arch(-76, 44, 4.5)
    desert.lay_highway()
    desert.power_line(((-34, 4), (-22, -8), (-11, -17), (1, -26), (13, -35)))
    desert.outpost(np.array([5.6, 0, -6.2]))
    desert.outpost(np.array([-11, 0, 5.0]))
    for place in scatter(rng, 34, 21, 44):
        if abs(place[2] - _highway(place[0])[2]) > 6:
            desert.dune(place, rng.uniform(2, 4))
    for place in scatter(rng, 120, 3, 20):
        if abs(place[2] - _highway(place[0])[2]) < 1:
            continue
        growth = 0.6 + np.linalg.norm(place) / 16
        if rng.random() < 0.35:
            desert.cactus(place, rng.uniform(0.3, 0.46) * growth)
        elif rng.random() < 0.3:
            desert.tree(place, 0.2 * growth, "b0b868")
        else:
            size, colour = rng.uniform(0.12, 0.4) * growth, scaled("d88058", rng.uniform(0.9, 1.1))
            desert.rock(place, size, colour, "f0b080")
            desert.rock(place + at(rng.uniform(0, 360), size * 1.4), size * 0.4, colour, "f0b080")
    floor = ground(_sand_texture(), 8, _sand_tint)
    save("desert", [desert.scenery, floor, heavens.clouds(CLOUD_TONES, CLOUDS), desert.shadows])
