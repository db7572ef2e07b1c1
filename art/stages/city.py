"""The city: a boulevard through knee-high blocks, with towers and mountains beyond."""

import numpy as np

import heavens
from model import Layer, save
from paint import canvas, fill, mix, png, rgba, scaled
from shapes import UP, at, bearing_of, lathe, rectangle
from stage import Stage

PITCH = 4  # from street to street; the boulevard takes one whole row
BLOCKS = 11  # each way from the centre
FACADES, BAYS = 4, 8  # the building texture is four facades of 8 x 8 windows, then a column of four roofs
# Each facade's window within a bay of 32 pixels: left, top, width, height, and the range of its colour.
WINDOWS = ((7, 8, 18, 16, "88a4cc", "b0d0ec"), (0, 9, 32, 13, "88a4cc", "b0d0ec"),
           (1, 2, 30, 28, "9cbce0", "c4e0f4"), (8, 0, 16, 32, "9cbce0", "c4e0f4"))

WALLS = ("fcf4e4", "fcdcbc", "f8b8a0", "fcfcf8", "c4e8e8", "fcecbc", "dce0f4", "fcf4e4")
ROOFS = ("e0e4ec", "c8d0e4", "f0e4d8", "c8dcd8")
TILES = ("d87058", "c86060", "5890b0", "e09058")
GLASS = ("a8d4f4", "e8f0f8", "88b4e4", "a0dce0", "f0e4d4", "c0c8ec")
LEAVES = ("68bc60", "88d060", "58ac70", "88d060", "fcb8cc")
PAINTWORK = ("e85048", "f8d048", "f8f8f8", "4888e0", "f8f8f8", "48c0a8")
ASPHALT, PAVING, KERB, LINE, LAWN = "7c86a0", "d0ccc8", "e8e4dc", "d0d6e4", "88bc70"


def _street_texture():
    """One pitch of the boulevard over one block, at 128 pixels a unit; streets run along the edges."""
    picture = canvas(512, 1024, ASPHALT)
    for top, height in ((0, 84), (428, 84), (552, 432)):
        fill(picture, 40, top, 432, height, KERB)
        fill(picture, 45, top + 5, 422, height - 10, PAVING)
    for top in (16, 444):
        fill(picture, 60, top, 392, 52, LAWN)
    for x in range(96, 420, 56):
        for y in (138, 194, 312, 368):
            fill(picture, x, y, 30, 6, LINE)
        for y in (512, 1021):
            fill(picture, x, y, 30, 3, LINE)
    for y in (246, 260):
        fill(picture, 84, y, 344, 6, "ecc860")
    for x in (0, 510):
        for y in range(580, 960, 56):
            fill(picture, x, y, 2, 30, LINE)
    for x in (44, 440):
        for y in range(94, 420, 24):
            fill(picture, x, y, 28, 12, LINE)
    return png(picture, 32)


def _building_texture(rng):
    picture = canvas(256 * (FACADES + 1), 256, "ffffff")
    for style, (left, top, width, height, dullest, brightest) in enumerate(WINDOWS):
        for column, row in np.ndindex(BAYS, BAYS):
            x, y = style * 256 + column * 32 + left, row * 32 + top
            pane = mix(dullest, brightest, rng.random() ** 2.5)
            fill(picture, x, y, width, height, pane)
            fill(picture, x, y, width, 3, scaled(pane, 0.85))
    for column, row in np.ndindex(2, 2):
        x, y = FACADES * 256 + column * 128, row * 128
        fill(picture, x + 8, y + 8, 112, 112, "a8acc0")
        fill(picture, x + 8, y + 8, 106, 106, "dcdce0")
        for left, top in rng.integers(22, 84, (3, 2)):
            fill(picture, x + left - 5, y + top - 5, 22, 18, "a8acc0")
            fill(picture, x + left, y + top, 22, 18, "ffffff")
    return png(picture, 64)


class City(Stage):
    def __init__(self):
        super().__init__(7, "fffcf8", "a0a8d8", rgba("283068", 0.34))
        self.streets = Layer("Ground", _street_texture())
        self.buildings = Layer("Buildings", _building_texture(self.rng))

    def lay_streets(self):
        reach = (BLOCKS + 0.5) * PITCH
        for row in range(-BLOCKS, BLOCKS + 1):
            xs, top = np.linspace(-reach, reach, 5), 0.5 if row else 0
            sides = (((row + 0.5) * PITCH, top + 0.5), ((row - 0.5) * PITCH, top))
            self.streets.sheet([[(x, 0, z) for x in xs] for z, _ in sides],
                               uvs=[[(x / PITCH + 0.5, v) for x in xs] for _, v in sides])
        self.scenery.band(lathe(0, [(360, -0.1), (160, -0.1), (80, -0.1), (reach - 1, -0.1)], 16), ["78b878"] * 4)

    def storeys(self, lower, upper, colour, style, storey):
        for corner in range(len(lower)):
            wall = [lower[corner - 1], lower[corner], upper[corner], upper[corner - 1]]
            bays = np.clip(round(np.linalg.norm(wall[1] - wall[0]) / storey), 1, BAYS)
            floors = max(round((wall[2][1] - wall[1][1]) / storey), 1) / BAYS
            left, right = (style + np.array([0.004, bays / BAYS - 0.004])) / (FACADES + 1)
            self.face(wall, colour, self.buildings, [(left, floors), (right, floors), (right, 0), (left, 0)], foot=0.6)

    def block(self, place, width, depth, height, colour, style, storey):
        lower, upper = (rectangle(place, width, depth, y) for y in (0, height))
        self.storeys(lower, upper, colour, style, storey)
        roof = (np.array([(0.02, 0.98), (0.98, 0.98), (0.98, 0.02), (0.02, 0.02)]) + self.rng.integers(0, 2, 2)) / 2
        self.face(upper, self.pick(ROOFS), self.buildings, (roof + (FACADES, 0)) / (FACADES + 1, 1))
        if place[1] == 0 and np.linalg.norm(place) < 19:
            self.cast_shadow(np.concatenate([lower, upper]))

    def house(self, place, width, depth, height):
        lower, upper = (rectangle(place, width, depth, y) for y in (0, height))
        self.storeys(lower, upper, self.pick(WALLS), 0, 0.15)
        roof = [rectangle(place, width + 0.08, depth + 0.08, height), rectangle(place, width * 0.6, 0, height + 0.17)]
        self.solid(roof, self.pick(TILES), shadow=False)
        self.cast_shadow(np.concatenate([lower, roof[0]]))

    def park(self, centre):
        self.marking(rectangle(centre, 3.1, 3.1), LAWN)
        self.marking(lathe(centre, [(self.rng.uniform(0.6, 0.85, 9), 0)], 9)[0], "70b8e0", 2)
        for bearing in range(0, 360, 45):
            place = centre + at(bearing + 10, self.rng.uniform(1, 1.4))
            self.tree(place, self.rng.uniform(0.24, 0.36), self.pick(LEAVES))

    def car_park(self, centre):
        """It lies between the usual camera and the fighters, where buildings would hide their feet."""
        self.marking(rectangle(centre, 3, 3), "8c96ac")
        for column, row in np.ndindex(12, 3):
            bay = centre + (column * 0.24 - 1.32, 0, row * 0.9 - 1.15)
            self.marking(rectangle(bay + (0.12, 0, 0), 0.016, 0.42), LINE, 2)
            if self.rng.random() < 0.3:
                self.car(bay, 90)

    def low_quarter(self, centre):
        tallest = 0.5 if centre[2] > 0 else 1.08
        lots = 3 if np.linalg.norm(centre) < 12 else 2
        for column, row in np.ndindex(lots, 2):
            place = centre + ((column + 0.5) * 3.2 / lots - 1.6, 0, (row - 0.5) * 1.7)
            width, depth, kind = self.rng.uniform(2, 2.7) / lots, self.rng.uniform(0.8, 1.3), self.rng.random()
            if kind < 0.08:
                self.tree(place, 0.5, self.pick(LEAVES))
            elif kind < 0.4 and lots == 3:
                self.house(place, width, depth * 0.7, self.pick((0.18, 0.3)))
            else:
                height = tallest * self.rng.uniform(0.4, 1)
                self.block(place, width, depth, height, self.pick(WALLS), self.rng.integers(2), 0.16)

    def middle_quarter(self, centre, distance):
        for side in (-1, 1):
            place = centre + (side * 0.8, 0, self.rng.uniform(-0.6, 0.6))
            height = self.rng.uniform(0.7, 1.2 + (distance - 14) * 0.13)
            self.block(place, self.rng.uniform(1.1, 1.5), self.rng.uniform(1.2, 1.9), height,
                       self.pick(WALLS + GLASS), self.rng.integers(FACADES), 0.22)

    def tower(self, place, height):
        colour, style, width = self.pick(GLASS), self.rng.integers(1, FACADES), self.rng.uniform(1.8, 2.7)
        kind = self.rng.random()
        if kind < 0.2:
            self.storeys(*lathe(place, [(width * 0.6, 0), (width * 0.6, height)], 8), colour, style, 0.34)
            self.solid(lathe(place, [(width * 0.66, height), (width * 0.3, height + 0.6)], 8), "f4f4f8", shadow=False)
        elif kind < 0.4:
            shoulder = rectangle(place, width, width, height)
            self.storeys(rectangle(place, width, width), shoulder, colour, style, 0.34)
            ridge = rectangle(place + (self.pick((-0.5, 0, 0.5)) * width, 0, 0), 0, width, height + width * 0.6)
            self.solid([shoulder, ridge], scaled(colour, 0.92), shadow=False)
        else:
            self.block(place, width, width, height * 0.75, colour, style, 0.34)
            self.block(place + UP * height * 0.75, width * 0.68, width * 0.68, height * 0.25, colour, style, 0.34)
            if height > 6:
                self.solid(lathe(place, [(0.12, height), (0, height + 2)], 3), "f4f4f8", shadow=False)

    def mast(self, place):
        profile = [(1.5, 0), (0.55, 3.5), (0.32, 9), (1.35, 9.8), (1.45, 10.4), (0.3, 11.2), (0.16, 13), (0, 16)]
        colours = ["f4f0ec", "f4f0ec", "e86858", "5890c8", "f4f0ec", "e86858", "f4f0ec"]
        self.solid(lathe(place, profile, 10), colours, shadow=False)

    def build_quarters(self):
        for column, row in np.ndindex(2 * BLOCKS + 1, 2 * BLOCKS + 1):
            centre = np.array([column - BLOCKS, 0, row - BLOCKS], dtype=float) * PITCH
            distance = np.linalg.norm(centre)
            # Towers gather in six districts, with open sky straight behind the fighters.
            downtown = np.sin(np.radians(bearing_of(centre)) * 3) ** 2
            if centre[2] == 0 or distance > 47:
                continue
            if (centre[0], centre[2]) == (0, 4):
                self.car_park(centre)
            elif (centre[0], centre[2]) in ((4, -4), (-4, 4), (4, 4)):
                self.park(centre)
            elif distance < 16.2:
                self.low_quarter(centre)
            elif distance < 29:
                self.middle_quarter(centre, distance)
            elif self.rng.random() < 0.3 + 0.3 * downtown:
                place = centre + self.rng.uniform(-0.5, 0.5, 3) * (1, 0, 1)
                self.tower(place, 2.5 + downtown * self.rng.uniform(1, 8.5))

    def bus(self, place):
        colour = self.pick(PAINTWORK)
        self.solid([rectangle(place, 0.5, 0.14, y) for y in (0, 0.07, 0.12, 0.15)], [colour, "405878", colour])

    def car(self, place, bearing=0):
        colour = self.pick(PAINTWORK)
        self.box(place, 0.27, 0.13, 0.055, colour, bearing, shadow=False)
        cabin = [rectangle(place, 0.17, 0.12, 0.055, bearing), rectangle(place, 0.11, 0.1, 0.1, bearing)]
        self.solid(cabin, "405878", colour, shadow=False)

    def dress_boulevard(self):
        for column in range(-2, 3):
            for z in (-1.68, 1.68):
                for x in (-1.2, -0.4, 0.4, 1.2):
                    self.tree(np.array([column * PITCH + x, 0, z]), 0.25, self.pick(LEAVES), 4)
        for x in np.arange(-10.5, 10.5, 0.8):
            # The traffic has stopped short of the giants' feet.
            lanes = (-1.12, 1.12) if abs(x) < 3.6 else (-1.12, -0.68, -0.26, 0.26, 0.68, 1.12)
            (self.bus if self.rng.random() < 0.15 else self.car)(np.array([x, 0, self.pick(lanes)]))


CLOUD_TONES = ("b4ccec", "dce8f8", "ffffff")
CLOUDS = ((-8, 1.5, 34), (26, 4, 28), (-48, 2, 36), (8, 13, 18), (66, 1, 40), (-28, 12, 17), (112, 2, 36), (46, 15, 20),
          (-96, 1, 42), (150, 4, 30), (190, 1, 38), (-70, 14, 22), (-136, 2, 34), (92, 14, 18), (170, 15, 18))


def export():
    city = City()
    city.lay_streets()
    city.build_quarters()
    city.dress_boulevard()
    city.mast(at(-5, 52))
    city.mountains(12, 118, 18, ("4878b8", "ffffff"))
    city.mountains(15, 72, 5.5, ("58ac70", "78c078"))
    save("city", [city.buildings, city.scenery, city.streets, heavens.clouds(CLOUD_TONES, CLOUDS), city.shadows])
