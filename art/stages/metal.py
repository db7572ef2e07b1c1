"""The metal stage: the deck of a space port, with lit seams, under stars and a ringed planet."""

import numpy as np

import heavens
from model import save
from paint import bell, coordinates, mix, png, rgba, scaled, smoothstep
from shapes import UP, at, bearing_of, circle, lathe, rectangle, scatter, tube, turned
from stage import Stage, ground

HULL, PLATE, DARK = "7484b0", "a4b4d4", "3c4670"
CYAN, AMBER, ROSE = rgba("58dcf8", 0.4), rgba("ffb850", 0.4), rgba("ff6890", 0.4)


def _deck_texture():
    """Four bevelled plates with cut corners, lit seams between them and a lamp where the seams cross."""
    u, v = coordinates(512, 512)
    x, y = np.abs(u * 2 % 1 - 0.5), np.abs(v * 2 % 1 - 0.5)
    inset = np.minimum(0.5 - np.maximum(x, y), (0.88 - x - y) * 0.707)
    chequer = (u < 0.5) ^ (v < 0.5)
    deck = mix("56689c", "6478ac", chequer)
    deck = mix(deck, "445484", bell(inset - 0.13, 0.007))
    deck = mix(deck, "303a5c", chequer * (x < 0.2) * (y < 0.14) * smoothstep(0, 0.5, np.sin(u * 2 * np.pi * 32)))
    deck = mix(deck, "8494bc", bell(np.hypot(x - 0.3, y - 0.3), 0.014))
    deck = mix(deck, "88a0d0", smoothstep(0.05, 0.042, inset))
    deck = mix(deck, "1c2442", smoothstep(0.03, 0.022, inset))
    seam = np.minimum(np.abs(u - 0.5), np.abs(v - 0.5))
    deck = mix(deck, "3890c8", bell(seam, 0.03) * 0.4)
    deck = mix(deck, rgba("50c8f0", 0.6), smoothstep(0.008, 0.004, seam))
    from_corner = np.hypot(0.5 - np.abs(u - 0.5), 0.5 - np.abs(v - 0.5))
    return png(mix(deck, rgba("f0b058", 0.6), smoothstep(0.02, 0.014, from_corner)), 64)


class SpacePort(Stage):
    def __init__(self):
        super().__init__(11, "dce8ff", "585c9c", rgba("080c28", 0.4))
        self.glows = heavens.glows()

    def lamp(self, place, size, colour):
        heavens.card(self.glows, place, size, size, colour=rgba(colour, 1))

    def mark_arena(self):
        for outer, inner, height, colour in ((6.5, 5.6, 0.003, "242c50"), (5.78, 5.7, 0.006, CYAN),
                                             (6.5, 6.44, 0.006, CYAN)):
            self.scenery.band(lathe(0, [(outer, height), (inner, height)], 48), [colour] * 2)
        stripe = [at(0, 5.92), at(2.4, 5.92), at(4.4, 6.3), at(2, 6.3)]
        for bearing in range(0, 360, 5):
            if bearing % 45 < 25:
                self.marking(turned(stripe, bearing), "d8a848", 2)

    def pylon(self, bearing, distance, height):
        """A blade that leans over the deck, with a strip of light up its inner face."""
        place = at(bearing, distance)
        self.solid(lathe(place, [(1.7, 0), (1.5, 0.5), (1.5, 0.62), (1.1, 1)], 6, bearing + 30), [DARK, AMBER, HULL])
        stations = ((0, 1, 1.3), (0.7, height * 0.45, 1.15), (0.2, height * 0.8, 0.8), (-1.1, height, 0.25))
        frames = [rectangle(at(bearing, distance + lean), size, size * 1.2, y, bearing) for lean, y, size in stations]
        self.solid(frames, [HULL, PLATE, HULL], shadow=False)
        inward = at(bearing, -0.04)
        strip = [[frame[0] + (frame[1] - frame[0]) * share + inward for share in (0.41, 0.59)] for frame in frames]
        self.scenery.sheet(strip, CYAN)
        self.lamp(frames[-1].mean(axis=0) + inward * 8, 2.2, CYAN)

    def tower(self, place, height):
        radius, light = self.rng.uniform(1.1, 2), self.pick((CYAN, CYAN, AMBER))
        profile = [(1.5, 0), (1, 0.2), (1, 0.42), (1, 0.44), (0.8, 0.7), (1.35, 0.76), (1.35, 0.785),
                   (0.3, 0.86), (0, 1.15)]
        colours = [DARK, HULL, light, HULL, DARK, light, PLATE, HULL]
        rings = lathe(place, np.array(profile) * (radius, height), 6, self.rng.uniform(0, 60))
        self.solid(rings, colours, shadow=False)
        self.lamp(place + UP * height * 1.15, 1.6, ROSE)

    def spire(self, place, height):
        """A slab with a slanted top and rows of lit windows."""
        bearing = bearing_of(place) + self.rng.uniform(-35, 35)
        width = self.rng.uniform(2, 3.4)
        rings = [rectangle(place, width, width * 0.7, y, bearing) for y in (0, height)]
        rings[1][self.pick(([0, 3], [1, 2])), 1] += width * 0.7
        self.solid(rings, "4c5894", shadow=False)
        light = self.pick((CYAN, CYAN, AMBER))
        for y in np.arange(1, height - 0.3, 0.75):
            left, right = np.sort(self.rng.uniform(-0.42, 0.42, 2)) * width
            window = [(left, y), (right, y), (right, y + 0.16), (left, y + 0.16)]
            self.face(place + turned([(x, rise, width * 0.35 + 0.06) for x, rise in window], bearing), light)

    def dome(self, place, radius):
        profile = np.array([(1.05, 0), (1, 0.14), (1, 0.19), (0.85, 0.48), (0.5, 0.72), (0, 0.82)]) * radius
        self.solid(lathe(place, profile, 12), [DARK, AMBER, "6898c8", "78b0d8", PLATE], shadow=False)

    def hangar(self, place, size):
        bearing, light = self.pick((0, 90)), self.pick((CYAN, AMBER))
        levels = ((1, 0), (1, 0.22), (1, 0.28), (1, 0.4), (0.75, 0.58))
        rings = [rectangle(place, size * (0.8 + spread), size * spread, size * y, bearing) for spread, y in levels]
        self.solid(rings, [HULL, light, HULL, PLATE], HULL)

    def shuttle(self, place, bearing):
        self.scenery.band(lathe(place, [(0.85, 0.006), (0.79, 0.006)], 12), [AMBER] * 2)
        body = np.array([(0, 0.14, 0.45), (0, 0.15, -0.15), (0, 0.1, -0.62)])
        self.solid(tube(place + turned(body, bearing), (0.12, 0.13, 0.01), 5), ["e8ecf8", "70b8e8"])
        wing = place + turned([(-0.55, 0.12, 0.48), (0.55, 0.12, 0.48), (0, 0.12, -0.3)], bearing)
        self.face(wing, "e08870")
        self.cast_shadow(wing)

    def gate(self, bearing, distance, radius):
        """A great launch ring that stands half sunk in the deck."""
        angles = np.linspace(-0.5, np.pi + 0.5, 23)
        for reach, thickness, colours in ((1, 0.085, [HULL, HULL, PLATE] * 8), (0.9, 0.018, CYAN)):
            path = np.stack([np.cos(angles) * reach, np.sin(angles) * reach + 0.4, angles * 0], 1) * radius
            self.solid(tube(turned(path - (0, 0, distance), bearing), radius * thickness), colours, shadow=False)


def export():
    port = SpacePort()
    rng = port.rng
    port.mark_arena()
    for bearing in (-36, 36, -76, 76, -120, 120, -160, 160):
        port.pylon(bearing, 21, 7.5)
    for bearing in range(15, 360, 30):
        place = at(bearing, 8.8)
        port.solid(lathe(place, [(0.22, 0), (0.13, 0.14), (0.11, 0.24)], 5), [HULL, CYAN])
        port.lamp(place + UP * 0.22, 0.8, scaled(CYAN, 0.6))
    for place in scatter(rng, 12, 40, 60):
        port.tower(place, rng.uniform(6, 10))
    for place in scatter(rng, 56, 50, 80):
        port.spire(place, rng.uniform(3, 5 if -24 < bearing_of(place) < 24 else 10))
    for place in scatter(rng, 11, 28, 42):
        port.dome(place, rng.uniform(2.2, 4))
    for place in scatter(rng, 36, 11.5, 26):
        port.hangar(place, np.linalg.norm(place) * rng.uniform(0.045, 0.075))
    for bearing in (-52, -22, 28, 58, 130, -140):
        port.shuttle(at(bearing, 8), bearing + 130)
        for place in circle(at(bearing + 12, 10), 0.4, 3):
            port.box(place, 0.5, 0.24, port.pick((0.2, 0.4)), port.pick(("d88860", "58a8b8", PLATE)))
    port.gate(17, 47, 7.5)
    port.gate(-100, 55, 9)
    port.gate(140, 60, 9)
    heavens.stars(port.glows, rng, 600, ("ffffff", "b0c8ff", "8090d0", "ffe0c0", "6878b8"))
    planets = heavens.planets()
    heavens.card(planets, at(-13, 310, 52), 176, 88, (0, 0, 2 / 3, 1))
    for bearing, height, size in ((24, 72, 20), (95, 60, 52), (-105, 75, 30), (175, 55, 40)):
        heavens.card(planets, at(bearing, 310, height), size, size, (2 / 3, 0, 1, 1))
    floor = ground(_deck_texture(), 4, lambda x, z: mix("ffffff", "7880b0", smoothstep(4, 16, np.hypot(x, z))))
    save("metal", [port.scenery, floor, port.glows, planets, port.shadows])
