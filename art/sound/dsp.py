"""Signal tools for every recipe. A sound is a float array at RATE: (frames,) or, in stereo, (frames, 2)."""

import zlib

import numpy as np

RATE = 32000

_random = np.random.default_rng(0)


def seed(name):
    """Gives each clip its own noise, whatever was rendered before it."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def unit(sound):
    return sound / np.abs(sound).max()


def through(points, progress):
    """Evenly spaced points, or one constant, read at a progress from 0 to 1."""
    points = np.atleast_1d(points)
    return np.interp(progress, np.linspace(0, 1, len(points)), points)


def curve(seconds, points):
    return through(points, np.linspace(0, 1, frames(seconds)))


def glide(seconds, pitches):
    return np.exp(curve(seconds, np.log(pitches)))


def decay(seconds, attack=0.001):
    """A struck envelope, 50 dB down just before it closes."""
    time = clock(seconds)
    return fade(np.minimum(time / attack, 1) * np.exp(-5.8 * time / seconds), seconds / 10)


def noise(seconds):
    return _random.standard_normal(frames(seconds))


def wander(seconds, speed):
    """A random line between -1 and 1 that turns `speed` times a second."""
    return curve(seconds, _random.uniform(-1, 1, int(seconds * speed) + 2))


def phase(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def sine(pitch):
    return np.sin(phase(pitch))


def saw(pitch):
    """A sawtooth whose jump is rounded, so that it does not alias."""
    step = pitch / RATE
    position = np.cumsum(step) % 1
    return 2 * position - 1 + np.maximum(1 - position / step, 0) ** 2 - np.maximum(1 - (1 - position) / step, 0) ** 2


def drive(sound, amount):
    """Saturation. Its overtones are what carries a low sound through a phone's speaker."""
    return unit(np.tanh(unit(sound) * amount))


def mix(*layers):
    """Sums layers, each a sound or (start in seconds, sound)."""
    placed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros((max(frames(start) + len(sound) for start, sound in placed), *placed[0][1].shape[1:]))
    for start, sound in placed:
        total[frames(start):frames(start) + len(sound)] += sound
    return total


def fade(sound, seconds):
    """Fades the end out."""
    return (sound.T * np.minimum(np.arange(len(sound))[::-1] / frames(seconds), 1)).T


def equalise(sound, response, circular=False):
    """Filters by response(frequencies). A circular filter keeps a loop seamless."""
    size = len(sound) if circular else 1 << (len(sound) + 2048).bit_length()
    frequencies = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound.T, size) * response(frequencies), size).T[:len(sound)]


def passband(low, high):
    return lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4))


def band(sound, low, high):
    return unit(equalise(sound, passband(low, high)))


def morph(sound, response, size=512):
    """A moving filter: response(progress, frequencies) takes a column and a row, and gives their gains."""
    hop = size // 4
    padded = np.pad(sound, size)
    starts = np.arange(0, len(padded) - size, hop)
    indices = starts[:, None] + np.arange(size)
    window = np.hanning(size)
    progress = np.clip((starts[:, None] - size / 2) / len(sound), 0, 1)
    gains = response(progress, np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1))
    grains = np.fft.irfft(np.fft.rfft(padded[indices] * window) * gains) * window
    return unit(np.bincount(indices.ravel(), grains.ravel())[size:size + len(sound)])


def sweep(sound, centres, octaves=1.0):
    """A band, about `octaves` to each side, whose centre glides through `centres`."""
    return morph(sound, lambda at, f: 1 / (1 + ((np.log2(f) - through(np.log2(centres), at)) / octaves) ** 4))


def reverb(sound, seconds, wet):
    """Adds a hall whose highs die first. `wet` is the tail's level against the dry sound's."""
    if sound.ndim == 2:
        return np.stack([reverb(channel, seconds, wet) for channel in sound.T], axis=1)
    hall = mix((0.02, band(noise(seconds), 180, 2200) * decay(seconds, 0.02)),
               (0.012, 0.6 * band(noise(seconds / 2), 2000, 7000) * decay(seconds / 2, 0.01)))
    length = len(sound) + len(hall)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(hall, size))[:length]
    return mix(sound, tail * wet * np.linalg.norm(sound) / np.linalg.norm(tail))


def wrap(sound, seconds):
    """Makes a loop by laying whatever rings past its end over its start."""
    length = frames(seconds)
    return mix(*(sound[start:start + length] for start in range(0, len(sound), length)))


def crossfade_loop(sound, seconds):
    """Makes a loop of a steady sound by fading its surplus into its start."""
    surplus = len(sound) - frames(seconds)
    ramp = np.minimum(np.arange(len(sound)) / surplus, 1)
    return wrap(sound * np.sqrt(ramp * ramp[::-1]), seconds)
