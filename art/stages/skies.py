"""The skies: soft panoramas, with the haze and the light tints that go with each."""

import json

import numpy as np

from glb import ASSETS
from paint import bell, coordinates, mix, noise, png, ramp, rgba, smoothstep

SUNRISE_BEARING, SUNRISE_ELEVATION = 17, 6.5


def _daylight(bearing, elevation, haze):
    sky = ramp(elevation, {0: haze, 3: "b4e0f6", 9: "78c2f4", 18: "469eee", 35: "2c78dc", 70: "2058bc"})
    wisps = smoothstep(0.6, 2.4, noise(bearing, 4, 1, 3, 7)) * bell(elevation - 24, 13)
    return mix(sky, "e8f6ff", wisps * 0.4)


def _night(bearing, elevation, haze):
    sky = ramp(elevation, {0: haze, 3: "28549c", 10: "162458", 20: "0d123a", 50: "070920"})
    band = bell(elevation - 17 - 11 * np.sin(np.radians(bearing * 2 + 10)), 11)
    sky = mix(sky, "6a34a0", band * smoothstep(-1.2, 2.2, noise(bearing, 12, 2, 4, 1.6)) * 0.7)
    return mix(sky, "2890c0", band ** 2 * smoothstep(0, 2.6, noise(bearing, 10, 3, 4, 1.6)) * 0.6)


def _sunrise(bearing, elevation, haze):
    sky = ramp(elevation, {0: haze, 3: "fcb088", 8: "f08c88", 15: "b86c9c", 25: "6c56a0", 60: "2c3078"})
    across, up = (bearing - SUNRISE_BEARING + 180) % 360 - 180, elevation - SUNRISE_ELEVATION
    distance = np.hypot(across, up)
    sky = mix(sky, "ffc070", bell(np.hypot(across / 2.6, up), 11) * 0.85)
    rays = smoothstep(-0.3, 0.5, np.sin(np.arctan2(up, across) * 13) + 0.5 * np.sin(np.arctan2(up, across) * 5))
    sky = mix(sky, "ffdca0", rays * bell(distance, 24) * 0.2)
    streaks = smoothstep(0.7, 1.7, noise(bearing, 2, 4, 2, 12)) * bell(elevation - 17, 9)
    sky = mix(sky, "ffb898", streaks * 0.55)
    return mix(sky, "fff0b8", bell(distance, 7) * 0.9)


def _dark(bearing, elevation, haze):
    sky = ramp(elevation, {0: haze, 6: "1c0e3c", 18: "0c0722", 45: "04030e"})
    smoke = smoothstep(-0.6, 2.4, noise(bearing, 11, 5, 4, 1.4)) * bell(elevation - 10, 20)
    return mix(sky, "48208c", smoke * 0.5)


# name: painter, haze colour, its start and end, and the tints of light, shade and rim
SKIES = {
    "daylight": (_daylight, "cce6f6", 15, 280, "fffcf4", "a0a4cc", "d8f0ff"),
    "night": (_night, "3874b8", 14, 200, "ecf2ff", "8088c4", "70dcff"),
    "sunrise": (_sunrise, "f6b898", 18, 260, "fff0dc", "a088bc", "ffc880"),
    "dark": (_dark, "28124c", 12, 60, "f0ecff", "7c70b4", "b890ff"),
    "black": (None, "000000", 30, 120, "ffffff", "8888b4", "b0d8ff"),
    "menu": (None, "060818", 1000, 2000, "ffffff", "9498cc", "88e0ff"),
}


def _panorama(painter, haze):
    u, v = coordinates(1024, 512)
    elevation = 90 - v * 180
    return mix(haze, painter(u * 360 - 180, elevation, haze), smoothstep(0, 2.5, elevation))


def export():
    folder = ASSETS / "skies"
    folder.mkdir(parents=True, exist_ok=True)
    for name, (painter, haze, start, end, light, shade, rim) in SKIES.items():
        colours = {"haze": haze, "light": light, "shade": shade, "rim": rim}
        sky = {key: rgba(colour)[:3].round(3).tolist() for key, colour in colours.items()}
        sky.update(hazeStart=start, hazeEnd=end)
        if painter:
            sky["texture"] = f"skies/{name}.png"
            (ASSETS / sky["texture"]).write_bytes(png(_panorama(painter, haze)))
        (folder / f"{name}.json").write_text(json.dumps(sky) + "\n")
