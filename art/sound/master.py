"""Brings a sound to its loudness, writes it as Ogg Vorbis, and refuses a file that would sound broken."""

import subprocess
from pathlib import Path

import numpy as np

import dsp

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sound"

_CEILING = dsp.gain(-2.5)  # Vorbis overshoots the peaks that it is given.
_RAW = ["-t", "f32", "-r", str(dsp.RATE)]


def _powers(sound):
    """Power in each 0.2 s, weighted as the ear hears it from a small speaker."""
    heard = dsp.equalise(sound, lambda f: dsp.passband(100, 14000)(f) * (1 + 0.58 / (1 + (1500 / f) ** 2)))
    window = dsp.frames(0.2)
    energy = np.cumsum(np.pad((heard ** 2).reshape(len(sound), -1).mean(axis=1), window))
    return (energy[window:] - energy[:-window])[::window // 8] / window + 1e-12


def peak_loudness(sound):
    """The loudest moment, in dB of full scale: the measure of a short clip."""
    return 10 * np.log10(_powers(sound).max())


def mean_loudness(sound):
    """The mean without the rests, in dB of full scale: the measure of music."""
    powers = _powers(sound)
    return 10 * np.log10(powers[powers > powers.max() / 50].mean())


def _limit(sound):
    """Ducks smoothly round each peak above the ceiling, reading the sound as a ring so that loops stay whole."""
    needed = _CEILING / np.maximum(np.abs(sound).reshape(len(sound), -1).max(axis=1), _CEILING)
    for reach in (1, 2, 4, 8, 16, 32, 64):
        needed = np.minimum.reduce([needed, np.roll(needed, reach), np.roll(needed, -reach)])
    smoothed = np.convolve(np.pad(needed, 127, "wrap"), np.hanning(255) / 127, "valid")
    return (sound.T * smoothed).T


def _trim(sound):
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * dsp.gain(-46))
    sound = sound[audible[0]:audible[-1]]
    return dsp.fade(dsp.fade(sound, len(sound) / dsp.RATE / 8)[::-1], 0.0005)[::-1]


def decode(data, kind, channels=1):
    command = ["sox", "-R", "-t", kind, "-", *_RAW, "-"]
    raw = subprocess.run(command, input=data, capture_output=True, check=True).stdout
    return np.frombuffer(raw, np.float32).reshape(-1, channels)


def _fault(sound, loop):
    level = np.abs(sound).max(axis=1)
    if level.max() > 0.99:
        return "is clipped"
    if level.max() < 0.03:
        return "is silent"
    if np.argmax(level > level.max() * dsp.gain(-36)) > dsp.frames(0.08):
        return "starts late"
    nearby = np.abs(np.concatenate([np.diff(sound[-200:], axis=0), np.diff(sound[:200], axis=0)]))
    if loop and np.abs(sound[0] - sound[-1]).max() > 1.5 * nearby.max():
        return "clicks at its seam"
    return None


def write(name, sound, loudness, loop=False, quality=1):
    """Stereo is taken for music, and keeps its exact length."""
    music = sound.ndim == 2
    channels, measure = (2, mean_loudness) if music else (1, peak_loudness)
    sound = dsp.equalise(sound, dsp.passband(38, 15000), circular=loop)
    if not (music or loop):
        sound = _trim(sound)
    for _ in range(3):  # Limiting takes back some of the gain.
        sound = _limit(sound * dsp.gain(loudness - measure(sound)))
    if not np.isfinite(sound).all():
        raise ValueError(f"{name} is silent")

    path = OUTPUT / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["sox", "-R", *_RAW, "-c", str(channels), "-", "-C", str(quality), "--comment", "", path],
                   input=sound.astype(np.float32).tobytes(), check=True)
    written = decode(path.read_bytes(), "ogg", channels)
    if fault := _fault(written, loop):
        raise ValueError(f"{name} {fault}")
    return (f"{name:36} {len(written) / dsp.RATE:5.2f} s  loudness {measure(written):5.1f} dB  "
            f"peak {20 * np.log10(np.abs(written).max()):5.1f} dB  {path.stat().st_size / 1000:5.1f} kB")
