"""The ruins: an overgrown forum at sunrise, ringed by broken colonnades, aqueducts and stepped temples."""

import numpy as np

import heavens
from model import save
from paint import bell, cells, coordinates, mix, noise, png, rgba, scaled, smoothstep
from shapes import UP, at, circle, lathe, rectangle, scatter, tube, turned, unit
from skies import SUNRISE_BEARING, SUNRISE_ELEVATION
from stage import Stage, ground

MARBLE, STONE, MOSS = "e4ccc8", "b890a0", "78a060"
LEAVES = ("68a870", "90b860", "509078", "78b068", "f8a060")


def _paving_texture():
    rng = np.random.default_rng(2)
    u, v = coordinates(512, 512)
    sites = np.array([(column + row % 2 / 2, row) for column, row in np.ndindex(8, 8)])
    sites += rng.uniform(-0.3, 0.3, sites.shape)
    stone, border = cells(u, v, sites / 8)
    paving = scaled(mix("e4bc9c", "d0aca8", rng.random(64)[stone]), rng.uniform(0.93, 1.07, 64)[stone])
    paving = mix(paving, "f8d8b4", smoothstep(0.011, 0.007, border) * 0.5)
    paving = mix(paving, "9c7c88", smoothstep(0.005, 0.002, border))
    growth = noise(u, 26, 3, 4) + smoothstep(0.016, 0, border) * 0.7
    return png(mix(paving, mix("849c6c", "a4b470", smoothstep(1.6, 1.8, growth)), smoothstep(1.35, 1.45, growth)), 32)


def _paving_tint(x, z):
    return mix("ffffff", "a098d0", smoothstep(2, 17, np.hypot(x, z)))


class Ruins(Stage):
    def __init__(self):
        super().__init__(5, "ffe8cc", "8880c8", rgba("382c78", 0.36), unit((0.6, 0.55, 0.35)))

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
            pillar = lathe(place + turned((x, 0, 0.2), bearing), [(0.06, 0.08), (0.05, 0.64)], 4)
            self.solid(pillar, MARBLE, shadow=False)
        self.box(place + turned((0, 0, -0.2), bearing), 1.3, 0.3, 0.64, scaled(STONE, 0.7), bearing)
        roof = [rectangle(place, width, 0.72, y, bearing) for width, y in ((1.55, 0.64), (1.6, 0.73), (0, 1))]
        self.solid(roof, MARBLE)

    def cypress(self, place, height):
        self.rounded(lathe(place, np.array([(0.07, 0), (0.15, 0.28), (0.1, 0.66), (0, 1)]) * height, 5), "509078")

    def grove(self, place, height):
        colour = self.pick(LEAVES)
        for offset, share in ((0, 1), (-0.55, 0.68), (0.5, 0.56)):
            self.tree(place + unit(np.cross(place, UP)) * offset * height, height * share, colour, 6)

    def lay_meadow(self):
        edge = 14.5 + 1.6 * np.sin(np.arange(60) * 0.73) + self.rng.uniform(-0.7, 0.7, 60)
        rings = [circle(0, radius, 60, 0.003) for radius in (360, 110, 40, edge)]
        self.scenery.band(rings, ["487878", "487878", "588870", "8cac68"])

    def lay_lake(self):
        """Water under the sun, with its glitter."""
        bearings = np.arange(-6, 50, 4)
        shore = 21 + 0.03 * (bearings - 21) ** 2 + self.rng.uniform(-0.8, 0.8, len(bearings))
        rows = [[at(bearing, distance, 0.05) for bearing, distance in zip(bearings, distances)]
                for distances in (shore, shore * 0 + 48, shore * 0 + 100)]
        glitter = bell(bearings - SUNRISE_BEARING, 5)
        self.scenery.sheet(rows, [mix(water, "fff0b8", glitter) for water in ("7888d0", "c890c0", "ffb890")])

    def lay_mosaic(self):
        """A sun, worn down to a stain on the paving."""
        for outer, inner in ((5.5, 5.25), (5.05, 4.97), (2.9, 2.75)):
            self.shadows.band(lathe(0, [(outer, 0.008), (inner, 0.008)], 36), [rgba("a05858", 0.42)] * 2)
        for bearing in range(0, 360, 20):
            ray = [at(bearing - 7, 3.05), at(bearing + 7, 3.05), at(bearing, 4.2 if bearing % 40 else 4.85)]
            self.shadows.face(np.array(ray) + UP * 0.008, rgba("d07840", 0.42))

    def rising_sun(self):
        centre = at(SUNRISE_BEARING, 345, 345 * np.tan(np.radians(SUNRISE_ELEVATION)))
        glows = heavens.glows()
        disc = circle(0, 15, 32) @ np.array([at(SUNRISE_BEARING + 90, 1), (0, 0, 0), -UP])
        glows.face(centre + disc, "504830", (0.5, 0.5))
        heavens.card(glows, centre, 110, 80, colour="604420")
        return glows


CLOUD_TONES = ("b8789c", "f09c94", "ffd8a8")
CLOUDS = ((-6, 2, 30), (42, 5, 28), (-62, 2, 36), (-24, 11, 22), (82, 1, 38), (-42, 13, 20), (126, 2, 34), (27, 13, 20),
          (-108, 1, 40), (165, 4, 32), (-155, 1, 36), (-84, 14, 24))


def export():
    ruins = Ruins()
    rng = ruins.rng
    ruins.lay_meadow()
    ruins.lay_lake()
    ruins.lay_mosaic()
    ruins.colonnade(-66, 6.5, 19, 4.6, "iIIIIi")
    ruins.colonnade(30, 6.5, 20, 4.8, "i IIIiI")
    ruins.colonnade(92, 7, 18, 4.4, "IIi IIIi")
    ruins.colonnade(172, 7, 19, 4.4, "iIII iII")
    ruins.colonnade(-112, 7, 19, 4.4, "IIi I")
    ruins.colonnade(-20, 4, 11.5, 0.9, "iIIIIi IIIi")
    for bearing, distance, arches in ((34, 42, 8), (-72, 38, 9), (150, 40, 9)):
        ruins.aqueduct(bearing, distance, arches, 3.2, 4.6)
    for bearing, distance, size in ((-20, 44, 14), (-46, 56, 12), (84, 48, 15), (-128, 50, 16), (185, 56, 13)):
        ruins.temple(bearing, distance, size)
    for bearing, distance in ((-46, 9), (42, 10), (-78, 12.5), (76, 12)):
        ruins.shrine(at(bearing, distance), bearing * 0.6)
    for place in scatter(rng, 54, 6, 14):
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
    for place in scatter(rng, 56, 17, 40):
        height = np.linalg.norm(place) * rng.uniform(0.045, 0.075)
        if unit(place) @ at(21, 1) > 0.93:
            continue
        if rng.random() < 0.4:
            ruins.cypress(place, height * 1.7)
        else:
            ruins.grove(place, height)
    ruins.mountains(14, 110, 13, ("5850a8", "8870c0"), bearings=(52, 368))
    floor = ground(_paving_texture(), 6, _paving_tint)
    save("ruins", [ruins.scenery, floor, ruins.rising_sun(), heavens.clouds(CLOUD_TONES, CLOUDS), ruins.shadows])
