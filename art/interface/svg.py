"""The interface's palette, a few words for writing SVG, and saving a drawing as a sprite."""

import math
import subprocess
import zlib
from collections import namedtuple
from pathlib import Path

SPRITES = Path(__file__).resolve().parents[2] / "assets" / "ui"

INK = "#070b1c"
NAVY = "#0c1638"
CYAN = "#3fe0ff"
ICE = "#d8f8ff"
AMBER = "#ffb422"
WHITE = "#ffffff"

# The tones of one glossy material.
Tones = namedtuple("Tones", "shine light body deep")
GOLD = Tones("#fff6c8", "#ffd23c", "#ff9410", "#9c4400")
BLUE = Tones("#9ff0ff", "#2b8cf0", "#1546b4", "#0a2060")
RED = Tones("#ffc4bc", "#ff5a55", "#dc1430", "#70061e")
GREEN = Tones("#ccffd4", "#4cec72", "#0caa48", "#04522c")
YELLOW = Tones("#fffcd8", "#ffee48", "#f8bc08", "#8c5c00")
STEEL = Tones("#c4d4f0", "#6a7ea8", "#35446c", "#161e3a")

# Gradients, filters and clips, by their id. A sprite takes those that it refers to.
_definitions = {}


def tag(name, *children, **attributes):
    written = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name} {written}>{''.join(children)}</{name}>"


def _define(name, *children, **attributes):
    key = f"d{zlib.crc32(tag(name, *children, **attributes).encode()):x}"
    _definitions[key] = tag(name, *children, id=key, **attributes)
    return f"url(#{key})"


def _stops(stops):
    """Each stop is a colour (evenly spaced), or (offset, colour), or (offset, colour, opacity)."""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else 1)


def down(*stops):
    return _define("linearGradient", *_stops(stops), x2=0, y2=1)


def across(*stops):
    return _define("linearGradient", *_stops(stops))


def radial(*stops, **attributes):
    return _define("radialGradient", *_stops(stops), **attributes)


def blur(amount):
    region = dict(filterUnits="userSpaceOnUse", x=-1100, y=-1100, width=2200, height=2200)
    return _define("filter", tag("feGaussianBlur", stdDeviation=amount), color_interpolation_filters="sRGB", **region)


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def within(outline, *children):
    return group(*children, clip_path=_define("clipPath", tag("path", d=outline, clip_rule="evenodd")))


def moved(x, y, *children, scale=1):
    return group(*children, transform=f"translate({x} {y}) scale({scale})")


def mirrored(*children):
    return group(*children, transform="scale(-1 1)")


def fill(outline, paint, **attributes):
    return tag("path", d=outline, fill=paint, fill_rule="evenodd", **attributes)


def stroke(outline, paint, width, **attributes):
    attributes = dict(stroke_linejoin="round", stroke_linecap="round") | attributes
    return tag("path", d=outline, fill="none", stroke=paint, stroke_width=width, **attributes)


def inked(outline, paint, width=4):
    return stroke(outline, INK, 2 * width) + fill(outline, paint)


def halo(outline, colour, width, opacity=1):
    return stroke(outline, colour, width, filter=blur(width / 2), opacity=opacity)


def polygon(*points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def box(x, y, width, height):
    return f"M{x} {y}h{width}v{height}h{-width}Z"


def circle(radius, x=0, y=0):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def ring(inner, outer):
    return circle(outer) + circle(inner)


def polar(radius, degrees):
    """Clockwise from the top."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(points, inner, outer):
    return polygon(*(polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)))


def cut_box(width, height, cut, inset=0):
    """The interface's own shape: a box whose top left and bottom right corners are cut off."""
    left, top, right, bottom = inset, inset, width - inset, height - inset
    cut -= inset * (2 - math.sqrt(2))
    return polygon((left + cut, top), (right, top), (right, bottom - cut), (right - cut, bottom), (left, bottom),
                   (left, top + cut))


def leaning_box(width, height, lean, inset=0):
    slope = lean / height
    side = inset * math.hypot(1, slope)
    near, far = side + slope * inset, side + slope * (height - inset)
    return polygon((far, inset), (width - near, inset), (width - far, height - inset), (near, height - inset))


def save(name, size, *drawing, centred=False, palette=True, pixels=None):
    """`centred` puts the origin in the middle. Wide soft gradients band with a `palette`. `pixels` renders the drawing at
    another width, in proportion."""
    width, height = size
    scale = (pixels or width) / width
    body = "".join(drawing)
    used = "".join(definition for key, definition in _definitions.items() if f"#{key})" in body)
    view = f"{-width / 2} {-height / 2} {width} {height}" if centred else f"0 0 {width} {height}"
    document = tag("svg", tag("defs", used), body, xmlns="http://www.w3.org/2000/svg", width=round(width * scale),
                   height=round(height * scale), viewBox=view)
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    if palette:
        png = subprocess.run(["pngquant", "--strip", "--speed=1", "--floyd=0.5", "-"], input=png,
                             stdout=subprocess.PIPE, check=True).stdout
    SPRITES.mkdir(exist_ok=True)
    (SPRITES / f"{name}.png").write_bytes(png)
