"""Painting with numpy. A picture is rows x columns x RGBA in 0..1, top row first; patterns tile both ways."""

import subprocess

import numpy as np


def rgba(colour, alpha=None):
    """A colour from "rrggbb" or from four numbers, optionally with another alpha."""
    if isinstance(colour, str):
        colour = [int(colour[i:i + 2], 16) / 255 for i in (0, 2, 4)] + [1]
    colour = np.array(colour, dtype=float)
    if alpha is not None:
        colour[..., 3] = alpha
    return colour


def scaled(colour, factor):
    """Brighter or darker, with the alpha kept."""
    colour = rgba(colour)
    return colour + colour * (1, 1, 1, 0) * (np.asarray(factor)[..., None] - 1)


def mix(under, over, share):
    under = rgba(under)
    return under + (rgba(over) - under) * np.asarray(share, dtype=float)[..., None]


def smoothstep(start, end, value):
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def bell(value, width):
    return np.exp(-(value / width) ** 2)


def ramp(value, stops):
    """Looks values up in a gradient given as {position: colour}, in rising order."""
    colours = np.array([rgba(colour) for colour in stops.values()])
    return np.stack([np.interp(value, list(stops), colours[:, channel]) for channel in range(4)], axis=-1)


def canvas(width, height, colour):
    return np.tile(rgba(colour), (height, width, 1))


def coordinates(width, height):
    """The u and v of every pixel's centre."""
    return np.meshgrid((np.arange(width) + 0.5) / width, (np.arange(height) + 0.5) / height)


def fill(picture, x, y, width, height, colour):
    picture[y:y + height, x:x + width] = rgba(colour)


def blur(field, across, down=None):
    """A Gaussian blur that wraps round; the radii are in pixels."""
    fy, fx = np.fft.fftfreq(field.shape[0])[:, None], np.fft.rfftfreq(field.shape[1])
    kernel = np.exp(-2 * np.pi ** 2 * ((fx * across) ** 2 + (fy * (down or across)) ** 2))
    return np.fft.irfft2(np.fft.rfft2(field) * kernel, field.shape)


def noise(like, size, seed, octaves=1, stretch=1):
    """Noise of deviation 1 in the shape of another field, with features of about `size` pixels."""
    rng = np.random.default_rng(seed)
    total = 0
    for octave in range(octaves):
        layer = blur(rng.normal(size=like.shape), size * stretch / 2 ** octave, size / 2 ** octave)
        total = total + (layer - layer.mean()) / layer.std() * 0.55 ** octave
    return total / total.std()


def cells(u, v, sites):
    """Voronoi cells on the unit tile: each pixel's nearest site, and its distance from that cell's border."""
    offsets = (np.stack([u, v], axis=-1)[..., None, :] - sites + 0.5) % 1 - 0.5
    squares = (offsets ** 2).sum(axis=-1)
    nearest = squares.argmin(axis=-1)
    gaps = np.linalg.norm(offsets - np.take_along_axis(offsets, nearest[..., None, None], axis=-2), axis=-1)
    bisectors = (squares - squares.min(axis=-1, keepdims=True)) / (2 * gaps + 1e-9)
    return nearest, np.where(gaps > 0, bisectors, 1).min(axis=-1)


def png(picture, colours=None, dither=False):
    """Encodes a picture, with a palette of that many colours if given."""
    height, width = picture.shape[:2]
    raw = np.round(np.clip(picture, 0, 1) * 255).astype(np.uint8).tobytes()
    kind = "PNG24" if picture[..., 3].min() > 0.998 else "PNG32"
    encode = ["convert", "-size", f"{width}x{height}", "-depth", "8", "rgba:-", "-strip", "-quality", "95", f"{kind}:-"]
    data = subprocess.run(encode, input=raw, stdout=subprocess.PIPE, check=True).stdout
    if colours:
        quantise = ["pngquant", "--strip", "--speed", "1", "--floyd=0.6" if dither else "--nofs", str(colours), "-"]
        data = subprocess.run(quantise, input=data, stdout=subprocess.PIPE, check=True).stdout
    return data
