"""The galaxy behind the menu: two curved sheets round the menu's camera, whose textures the game scrolls."""

import numpy as np

from model import Layer, save
from paint import bell, canvas, coordinates, mix, noise, png, ramp, rgba, smoothstep
from shapes import at

CAMERA = np.array([0, 2.6, 11])
TILT = np.radians(16)  # the galaxy crosses the screen on a slant


def _galaxy_texture():
    u, v = coordinates(1536, 768)
    across = v - 0.5 + 0.03 * np.sin(u * 2 * np.pi) + noise(u, 36, 1, 6, 1.5) * 0.022
    billows = noise(u, 30, 2, 6, 1.5)
    filaments = np.exp(-np.abs(noise(u, 24, 5, 5, 2)) * 2.5)
    density = bell(across, 0.27) * (0.4 + 0.1 * billows) + bell(across, 0.075) * (0.36 + 0.09 * billows)
    density *= 0.9 + 0.28 * filaments
    violet = ramp(density, {0: "060818", 0.2: "141650", 0.42: "40248c", 0.66: "7c309c", 0.95: "b850a8", 1.3: "d078a8"})
    teal = ramp(density, {0: "060818", 0.2: "0c1c50", 0.42: "143c8c", 0.66: "1c60ac", 0.95: "3088c8", 1.3: "58a8d8"})
    coolness = np.sin(u * 4 * np.pi + 1) * 0.7 + across * 5 + noise(u, 60, 3, 2) * 0.4
    galaxy = mix(violet, teal, smoothstep(-1, 1, coolness))
    dust = smoothstep(-0.6, 2, noise(u, 10, 4, 5, 3)) * bell(across - 0.02, 0.06)
    galaxy = mix(galaxy, "181050", dust * 0.7)
    return png(mix("060818", galaxy, smoothstep(0.5, 0.38, np.abs(v - 0.5))), 256, dither=True)


def _star_texture():
    rng = np.random.default_rng(4)
    u, v = coordinates(768, 768)
    picture = canvas(768, 768, "000000")
    for index in range(420):
        x, y = (((axis - rng.random() + 0.5) % 1 - 0.5) * 768 for axis in (u[:1], v[:, :1]))
        distance = np.hypot(x, y)
        if index < 7:
            spikes = bell(x, 0.8) * bell(y, 8) + bell(y, 0.8) * bell(x, 8)
            light = bell(distance, 2) + 0.25 * bell(distance, 6) + 0.6 * spikes
        else:
            light = bell(distance, rng.uniform(0.7, 1.3)) * (0.2 + 0.8 * rng.random() ** 3)
        picture[..., :3] += light[..., None] * rgba(("ffffff", "a8c8ff", "ffd8c0")[index % 3])[:3]
    return png(picture, 64)


def _backdrop(layer, radius, uv_of):
    longitudes, latitudes = range(-100, 101, 10), range(-72, 73, 8)
    tilt = np.array([(np.cos(TILT), np.sin(TILT), 0), (-np.sin(TILT), np.cos(TILT), 0), (0, 0, 1)])
    points = np.array([[at(longitude, np.cos(np.radians(latitude)), np.sin(np.radians(latitude)))
                        for longitude in longitudes] for latitude in latitudes])
    uvs = [[uv_of(longitude, latitude) for longitude in longitudes] for latitude in latitudes]
    layer.sheet(CAMERA + points @ tilt * radius, uvs=uvs)
    return layer


def export():
    galaxy = _backdrop(Layer("MilkyWay", _galaxy_texture(), haze=False), 120,
                       lambda longitude, latitude: (longitude / 120, np.clip(0.5 - latitude / 64, 0, 1)))
    stars = _backdrop(Layer("Stars", _star_texture(), additive=True, haze=False), 110,
                      lambda longitude, latitude: (longitude / 36, -latitude / 36))
    save("menu", [galaxy, stars])
