"""The ruins: an overgrown forum at sunrise, ringed by broken colonnades, aqueducts and stepped temples."""

import numpy as np

import heavens
from model import save
from paint import cells, coordinates, mix, noise, png, rgba, scaled, smoothstep
from shapes import UP, at, circle, lathe, rectangle, scatter, tube, turned
from skies import SUNRISE_BEARING, SUNRISE_ELEVATION
from stage import Stage, ground

MARBLE, STONE, MOSS = "f4dcc4", "d4b09c", "88a060"
LEAVES = ("608860", "789858", "507868", "c88858")


def _paving_texture():
    rng = np.random.default_rng(2)
    u, v = coordinates(512, 512)
    sites = np.array([(column + row % 2 / 2, row) for column, row in np.ndindex(8, 8)]) + rng.uniform(-0.3, 0.3, (64, 2))
    stone, border = cells(u, v, sites / 8)
    paving = scaled(mix("c8a490", "bc9c98", rng.random(64)[stone]), rng.uniform(0.93, 1.07, 64)[stone])
    paving = mix(paving, "e0c0a4", smoothstep(0.011, 0.007, border) * 0.5)
    paving = mix(paving, "846c74", smoothstep(0.005, 0.002, border))
    growth = noise(u, 26, 3, 4) + smoothstep(0.016, 0, border) * 0.7
    return png(mix(paving, mix("7c8c5c", "94a064", smoothstep(1.3, 1.5, growth)), smoothstep(1, 1.1, growth)), 32)


def _paving_tint(x, z):
    return mix("fff8f0", "98b088", smoothstep(8, 26, np.hypot(x, z) + 3 * np.sin(x * 0.5) * np.cos(z * 0.4)))


class Ruins(Stage):
    def __init__(self):
        super().__init__(5, "ffecd0", "8c78b0", rgba("402c68", 0.36))

    def column(self, place, height, share=1.0):
        """A column of that full height, of which `share` still stands."""
        radius = height * 0.085
        profile = [(radius * 1.5, 0), (radius * 1.4, height * 0.06), (radius, height * 0.08)]
        if share < 1:
            rings = lathe(place, profile + [(radius * 0.95, height * share)], 6)
            rings[-1][:, 1] += (rings[-1][:, 0] - place[0]) * self.rng.uniform(-0.9, 0.9)
        else:
            rings = lathe(place, profile + [(radius * 0.85, height * 0.92), (radius * 1.45, height)], 6)
        self.solid(rings, MARBLE, STONE)

    def lintel(self, start, end, size):
        rings = tube([start + (start - end) * 0.14, end + (end - start) * 0.14], size)
        self.solid(rings, scaled(MARBLE, self.rng.uniform(0.9, 1)))
        self.face(rings[0][::-1], STONE)

    def colonnade(self, first_bearing, step, distance, height, pattern):
        """Columns along an arc: in the pattern `I` stands whole, `i` is broken and a space is a gap."""
        places = [at(first_bearing + step * index, distance) for index in range(len(pattern))]
        for index, (place, kind) in enumerate(zip(places, pattern)):
            if kind != " ":
                self.column(place, height, 1 if kind == "I" else self.rng.uniform(0.25, 0.7))
            if pattern[index:index + 2] == "II":
                self.lintel(place + UP * height * 1.06, places[index + 1] + UP * height * 1.06, height * 0.11)

    def aqueduct(self, bearing, distance, arches, span, height):
        def placed(points, index, depth):
            return turned([((index - arches / 2) * span + x, y, depth - distance) for x, y in points], bearing)

        radius = span * 0.36
        curve = [(span / 2 - radius * np.cos(angle), height * 0.82 - radius + radius * np.sin(angle))
                 for angle in np.linspace(0, np.pi, 7)]
        for index in range(arches + 1):
            self.box(placed([(0, 0)], index, 0)[0], span - 2 * radius, 1.1, height * self.rng.uniform(0.9, 1.12), STONE,
                     bearing, top=MOSS)
            if index == arches or index % 5 == 3:
                continue
            for start, end in zip(curve, curve[1:]):
                self.face(placed([start, end, (end[0], height), (start[0], height)], index, 0.45), STONE)
                self.face([*placed([start, end], index, -0.45), *placed([end, start], index, 0.45)], STONE)
            self.box(placed([(span / 2, height)], index, 0)[0], span, 1.3, 0.25, MOSS, bearing, shadow=False)

    def temple(self, bearing, distance, size):
        place, facing, tiers = at(bearing, distance), bearing + 25, 5
        rise = size * 0.11
        for tier in range(tiers):
            width = size * (1 - 0.16 * tier)
            rings = [rectangle(place, width * spread, width * spread, rise * (tier + y), facing)
                     for spread, y in ((1, 0), (0.94, 0.8), (0.97, 1))]
            self.solid(rings, [STONE, self.pick((MARBLE, MOSS))], MOSS, shadow=tier == 0)
        stairs = np.array([(-0.09, 0, 0.58), (0.09, 0, 0.58), (0.06, 0.55, 0.18), (-0.06, 0.55, 0.18)]) * size
        self.face(place + turned(stairs, facing), MARBLE)
        summit = place + UP * rise * tiers
        shrine = [rectangle(summit, size * width, size * width, size * y, facing)
                  for width, y in ((0.2, 0), (0.2, 0.11), (0.27, 0.12), (0.1, 0.2))]
        self.solid(shrine, MARBLE, shadow=False)
        door = np.array([(-0.035, 0, 0.104), (0.035, 0, 0.104), (0.035, 0.085, 0.104), (-0.035, 0.085, 0.104)]) * size
        self.face(summit + turned(door, facing), rgba("ffd070", 0.4))

    def shrine(self, place, bearing):
        """A small temple front of people's scale, which shows how large the fighters are."""
        self.box(place, 1.7, 0.8, 0.08, STONE, bearing)
        for x in np.linspace(-0.62, 0.62, 5):
            self.solid(lathe(place + turned((x, 0, 0.2), bearing), [(0.06, 0.08), (0.05, 0.64)], 4), MARBLE, shadow=False)
        self.box(place + turned((0, 0, -0.2), bearing), 1.3, 0.3, 0.64, scaled(STONE, 0.7), bearing)
        roof = [rectangle(place, width, 0.72, y, bearing) for width, y in ((1.55, 0.64), (1.6, 0.73), (0, 1))]
        self.solid(roof, MARBLE)

    def cypress(self, place, height):
        self.solid(lathe(place, np.array([(0.07, 0), (0.16, 0.28), (0, 1)]) * height, 5), "507860")

    def sun(self):
        centre = at(SUNRISE_BEARING, 345, 345 * np.tan(np.radians(SUNRISE_ELEVATION)))
        glows = heavens.glows()
        disc = circle(0, 15, 32) @ np.array([at(SUNRISE_BEARING + 90, 1), (0, 0, 0), -UP])
        glows.face(centre + disc, "a09880", (0.5, 0.5))
        heavens.card(glows, centre, 110, 80, colour="806038")
        return glows


CLOUD_TONES = ("b8789c", "f09c94", "ffd8a8")
CLOUDS = ((-22, 2, 34), (42, 5, 28), (-62, 2, 36), (0, 11, 22), (82, 1, 38), (-42, 13, 20), (126, 2, 34), (27, 13, 20),
          (-108, 1, 40), (165, 4, 32), (-155, 1, 36), (-84, 14, 24))


def export():
    ruins = Ruins()
    rng = ruins.rng
    for outer, inner, colour in ((5.5, 5.32, "e4c8a8"), (5.1, 5.02, "d8a860")):
        ruins.scenery.band(lathe(0, [(outer, 0.003), (inner, 0.003)], 40), [colour] * 2)
    ruins.colonnade(-62, 6.5, 19, 4.6, "iIIIIi i")
    ruins.colonnade(30, 6.5, 20, 4.8, "i IIIiI")
    ruins.colonnade(92, 7, 18, 4.4, "IIi IIIi")
    ruins.colonnade(172, 7, 19, 4.4, "iIII iII")
    ruins.colonnade(-112, 7, 19, 4.4, "IIi I")
    ruins.colonnade(-20, 4, 11.5, 0.9, "iIIIIi IIIi")
    for bearing, distance, arches in ((34, 42, 8), (-72, 38, 9), (150, 40, 9)):
        ruins.aqueduct(bearing, distance, arches, 3.2, 4.6)
    for bearing, distance, size in ((-12, 52, 15), (-36, 62, 11), (84, 48, 15), (-128, 50, 16), (185, 56, 13)):
        ruins.temple(bearing, distance, size)
    for bearing, distance in ((-46, 9), (42, 10), (-78, 12.5), (76, 12)):
        ruins.shrine(at(bearing, distance), bearing * 0.6)
    for place in scatter(rng, 70, 4.5, 16):
        kind, bearing = rng.random(), rng.uniform(0, 180)
        if kind < 0.25:
            ruins.column(place, 1.1, rng.uniform(0.2, 0.55))
        elif kind < 0.4:
            ruins.lintel(place + UP * 0.08, place + at(bearing, 0.6, 0.08), 0.11)
        elif kind < 0.65:
            ruins.box(place, 1, 0.2, 0.16, STONE, bearing, top=MOSS)
            ruins.box(place + at(bearing + 90, 0.22, 0.16), 0.5, 0.2, 0.18, STONE, bearing, shadow=False)
        else:
            ruins.tree(place, rng.uniform(0.25, 0.6), ruins.pick(LEAVES))
    for place in scatter(rng, 80, 16, 46):
        height = np.linalg.norm(place) * rng.uniform(0.04, 0.075)
        if rng.random() < 0.35:
            ruins.cypress(place, height * 1.5)
        else:
            ruins.tree(place, height, ruins.pick(LEAVES), 6)
    ruins.mountains(15, 110, 13, ("806898", "a080a8"))
    ruins.mountains(16, 72, 5, ("687870", "788868"))
    floor = ground(_paving_texture(), 7, _paving_tint)
    save("ruins", [ruins.scenery, floor, ruins.sun(), heavens.clouds(CLOUD_TONES, CLOUDS), ruins.shadows])
