"""Things in the sky that must stay crisp, hung on cards: clouds, planets, stars and other glows."""

import numpy as np

from model import Layer
from paint import bell, blur, coordinates, mix, noise, png, ramp, rgba, smoothstep
from shapes import UP, at, unit

WHOLE = (0, 0, 1, 1)


def card(layer, centre, width, height, region=WHOLE, colour="ffffff"):
    """A picture facing the origin. The region is the texture's (left, top, right, bottom)."""
    right = unit(np.cross(centre, UP))
    up = unit(np.cross(right, centre))
    corners = [centre + right * x * width / 2 + up * y * height / 2 for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    u0, v0, u1, v1 = region
    layer.face(corners, colour, [(u0, v1), (u1, v1), (u1, v0), (u0, v0)])


def _cumulus(seed, tallness, tones):
    """A heap of large puffs with smaller ones on them, shaded in flat tones and fading out at the base."""
    rng = np.random.default_rng(seed)
    u, v = coordinates(512, 256)
    x, y = u * 2 - 1, 1 - v
    puffs = []
    for across in np.linspace(-0.76, 0.76, 13):
        summit = 0.1 + tallness * bell(across - 0.1, 0.42) * rng.uniform(0.6, 1)
        for height in np.arange(0.1, summit + 0.01, 0.13):
            radius = rng.uniform(0.11, 0.19) * (1 - 0.55 * abs(across))
            puffs.append((across + rng.uniform(-0.04, 0.04), height, 0.3 - height * 0.5 + rng.uniform(0, 0.08), radius))
    for px, py, pz, radius in list(puffs):
        for angle in rng.uniform(0, np.pi, 4):
            reach = radius * 0.8
            puffs.append((px + np.cos(angle) * reach, py + np.sin(angle) * reach, pz + radius * 0.3,
                          radius * rng.uniform(0.25, 0.48)))
    depth, light, cover = np.full_like(x, -9), np.zeros_like(x), np.zeros_like(x)
    for px, py, pz, radius in puffs:
        distance = np.hypot(x - px, y - py)
        surface = np.where(distance < radius + 0.008, pz + np.sqrt(np.maximum(radius ** 2 - distance ** 2, 0)), -9)
        lit = ((x - px) * 0.5 + (y - py) * 0.85) / radius * 0.2 + py * 0.5 / tallness + px * 0.22
        light = np.where(surface > depth, lit, light)
        depth = np.maximum(depth, surface)
        cover = np.maximum(cover, smoothstep(0.004, -0.004, distance - radius))
    light = blur(np.where(cover > 0, light, 0.6), 1.1)
    picture = ramp(light, dict(zip((0, 0.2, 0.25, 0.38, 0.42), np.repeat(tones, (1, 2, 2)))))
    picture[..., 3] = cover * smoothstep(0.02, 0.2, y)
    return picture


def clouds(tones, placements):
    """Clouds in three tones, darkest first, placed by (bearing, elevation of the base, width in degrees)."""
    heaps = [_cumulus(seed, tallness, tones) for seed, tallness in enumerate((0.66, 0.42, 0.56, 0.26))]
    layer = Layer("Clouds", png(np.concatenate(heaps), 64), blended=True, haze=False)
    for index, (bearing, elevation, span) in enumerate(placements):
        distance = 330 - 2 * index
        width = np.radians(span) * distance
        centre = at(bearing, distance, np.radians(elevation) * distance + width / 4)
        card(layer, centre, width, width / 2, (0, index % 4 / 4 + 0.004, 1, (index % 4 + 1) / 4 - 0.004))
    return layer


def globe(x, y, radius, surface, night, air):
    """A ball lit from the upper right, with a glowing edge. `surface` is a picture of its daylight colours."""
    distance = np.hypot(x, y) / radius
    facing = np.sqrt(np.maximum(1 - distance ** 2, 0))
    day = smoothstep(-0.15, 0.6, (x * 0.72 + y * 0.55) / radius + facing * 0.35)[..., None]
    picture = surface * (rgba(night) * (1 - day) + day)
    picture += (rgba(air) - picture) * smoothstep(0.9, 1.02, distance)[..., None] * (0.3 + 0.7 * day)
    halo = 0.4 * bell(distance - 1, 0.06) * (0.3 + 0.7 * day[..., 0])
    picture[..., 3] = np.maximum(smoothstep(1.008, 0.992, distance), halo)
    return picture


def planets():
    """A layer with a ringed giant in the left two thirds of its texture and a moon in the rest."""
    u, v = coordinates(768, 384)
    x, y = (u - 0.5) * 2, 0.5 - v
    along, across = x * 0.956 + y * 0.292, y * 0.956 - x * 0.292
    belts = across - 0.16 * (0.42 - np.sqrt(np.maximum(0.18 - along ** 2, 0))) + noise(u, 4, 1, 2, 7) * 0.007
    belt_colours = ("5a58c8", "8f7ce0", "e8a8d8", "9a78d8", "ffd8d0", "d890d0", "7f78dc", "f0b8d8", "8a8ae8")
    surface = ramp(belts, dict(zip(np.linspace(-0.44, 0.36, 9), belt_colours)))
    giant = globe(x, y, 0.42, surface, "38387c", "9fd0ff")
    orbit = np.hypot(along, across / 0.2)
    ring = ramp(orbit, {0.54: "8078d0", 0.68: "f0d0e8", 0.8: "a898e0", 0.95: "88b0f0"})
    cover = smoothstep(0.54, 0.56, orbit) * smoothstep(0.96, 0.94, orbit) * (0.72 + 0.12 * np.sin(orbit * 95))
    cover *= (1 - 0.85 * bell(orbit - 0.8, 0.016)) * ((across < 0) | (np.hypot(x, y) > 0.42))
    alpha = cover + giant[..., 3] * (1 - cover)
    giant += (ring - giant) * (cover / np.maximum(alpha, 1e-4))[..., None]
    giant[..., 3] = alpha
    seas = ramp(noise(u[:, :384], 20, 2, 3), {-0.6: "90a8d0", -0.4: "b8cce8", 0.7: "c8dcf0", 0.9: "e8f4ff"})
    moon = globe(x[:, 192:576], y[:, 192:576], 0.42, seas, "343c78", "b0e0ff")
    return Layer("Planets", png(np.concatenate([giant, moon], axis=1), 255), blended=True, haze=False)


def glows():
    """A layer of added light, whose texture is one soft spot."""
    u, v = coordinates(64, 64)
    distance = np.hypot(u - 0.5, v - 0.5) * 2
    spot = (0.6 * bell(distance, 0.25) + 0.5 * bell(distance, 0.6)) * smoothstep(1, 0.7, distance)
    picture = mix("000000", "ffffff", spot)
    return Layer("Glows", png(picture), additive=True, haze=False, two_sided=True)


def stars(layer, rng, count, colours):
    for _ in range(count):
        elevation = np.arcsin(rng.uniform(0.22, 0.95) ** 2)
        centre = at(rng.uniform(0, 360), 350 * np.cos(elevation), 350 * np.sin(elevation))
        size = 1.7 + 3.5 * rng.random() ** 5
        colour = colours[rng.integers(len(colours))]
        card(layer, centre, size, size, colour=colour)
        if size > 4.4:
            card(layer, centre, size * 3, size / 4, colour=colour)
            card(layer, centre, size / 4, size * 3, colour=colour)
