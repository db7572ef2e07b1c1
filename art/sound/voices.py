"""Wordless shouts and roars: one script of cries, sounded through a model of each kind of throat."""

import json
from dataclasses import dataclass
from functools import partial

import numpy as np

import master
from dsp import band, clock, curve, drive, glide, mix, morph, noise, phase, reverb, saw, sine, through, unit, wander

LOUDNESS = -15

# The first three formants, in hertz. "m" is a closed mouth and "e" the vowel of "bed".
VOWELS = {"a": (800, 1250, 2650), "e": (590, 1800, 2550), "i": (340, 2150, 2850), "o": (540, 880, 2550),
          "u": (360, 760, 2350), "r": (500, 1200, 1700), "v": (660, 1180, 2500), "m": (250, 1000, 2200)}


@dataclass
class Throat:
    pitch: float
    size: float  # Scales the formants: lower is a bigger body.
    pace: float  # Scales every duration.
    growl: float  # The share of undertones and flutter.
    breath: float
    chorus: tuple  # (pitch ratio, level) of each sounding layer.
    ring: float = 0  # The frequency that makes the voice metallic.


THROATS = {
    "guardian": Throat(165, 0.92, 1, 0.28, 0.22, ((1, 1), (0.5, 0.3), (1.012, 0.25))),
    "guardian_light": Throat(300, 1.12, 0.92, 0.12, 0.2, ((1, 1), (0.5, 0.12), (1.01, 0.2))),
    "monster": Throat(92, 0.66, 1.3, 0.85, 0.6, ((1, 1), (0.51, 0.7), (2.9, 0.4), (4.13, 0.2))),
    "machine": Throat(104, 0.82, 1.1, 0.1, 0.1, ((1, 1), (1.5, 0.6), (0.5, 0.5)), ring=190),
}


@dataclass
class Syllable:
    vowels: str  # Glided through. A leading "h" starts on a breath.
    seconds: float
    tune: tuple  # Pitch, as ratios of the throat's.
    force: tuple = (1, 1, 0.8, 0.5, 0)
    gap: float = 0.02  # Before the next syllable.


SUSTAINED = (0.6, 1, 1, 1, 0.9, 0.7, 0.35, 0)
FADING = (1, 1, 0.8, 0.65, 0.4, 0.2, 0)


def _laugh(vowels, count, start):
    pitches = [start * 0.94 ** n for n in range(count)]
    peals = [Syllable(vowels, 0.15, (pitch * 1.08, pitch * 0.9), gap=0.04) for pitch in pitches]
    return [*peals, Syllable(vowels, 0.36, (start * 0.85, start * 0.55), FADING)]


def _mutter(words, tune):
    """Murmured speech of no language, whose last syllable is drawn out."""
    words = words.split()
    return [Syllable(word, 0.32 if n == len(words) - 1 else 0.06 * len(word), (tune[n], tune[n] * 1.05, tune[n + 1]),
                     (0.5, 1, 1, 0.8, 0.1), 0.01) for n, word in enumerate(words)]


CRIES = {
    "attack_a": [Syllable("haav", 0.34, (1.15, 1.55, 1.45, 1.0))],
    "attack_b": [Syllable("ieaa", 0.32, (1.1, 1.6, 1.6, 1.15))],
    "attack_c": [Syllable("hoov", 0.28, (1.2, 1.4, 1.2, 0.9))],
    "attack_d": [Syllable("raaei", 0.38, (1.0, 1.5, 1.7, 1.3))],
    "attack_variant": [Syllable("hei", 0.15, (1.2, 1.35)), Syllable("iaaav", 0.5, (1.3, 1.85, 1.75, 1.6, 1.1))],
    "hit_a": [Syllable("vvm", 0.22, (1.35, 1.05, 0.7))],
    "hit_b": [Syllable("aavr", 0.3, (1.6, 1.5, 1.0, 0.75))],
    "hit_c": [Syllable("uou", 0.24, (1.1, 1.25, 0.7))],
    "hit_d": [Syllable("mear", 0.34, (1.3, 1.7, 1.2, 0.8))],
    "dialogue": _mutter("hom rav ue moa", (0.8, 0.95, 0.85, 1.05, 0.65)),
    "wuah": [Syllable("uoaaav", 0.8, (1.0, 1.7, 1.8, 1.5, 1.2, 0.85), SUSTAINED)],
    "death": [Syllable("uaaavoou", 1.6, (1.4, 1.95, 1.8, 1.55, 1.25, 0.9, 0.65, 0.45), FADING)],
    "shout": [Syllable("hroaaaaav", 1.3, (0.95, 1.4, 1.65, 1.72, 1.78, 1.8, 1.2), SUSTAINED)],
    "hmp": [Syllable("hmm", 0.24, (1.0, 1.05, 0.7))],
    "hua": [Syllable("huaaa", 0.42, (1.0, 1.5, 1.45, 1.05))],
    "hup": [Syllable("hvvm", 0.17, (1.1, 1.4, 1.45), (1, 1, 1, 0.7, 0))],
    "jiah": [Syllable("iiaaav", 0.52, (1.1, 1.5, 1.85, 1.7, 1.2), SUSTAINED)],
    "die": [Syllable("raaaei", 0.75, (1.2, 1.6, 1.55, 1.35, 0.85), SUSTAINED)],
    "laugh_1": _laugh("hav", 4, 1.35),
    "laugh_2": [Syllable("muo", 0.22, (0.75, 1.0)), *_laugh("hov", 3, 1.1)],
    "talk_1": _mutter("mav ier hoa", (0.85, 1.0, 0.9, 0.65)),
    "talk_2": _mutter("ruo me uai", (0.8, 0.75, 0.9, 1.2)),
    "talk_3": _mutter("hei mov ru raa", (1.1, 0.9, 0.85, 1.15, 0.7)),
}

# The game plays a character's set at this pitch.
CAST = {
    "1": ("guardian", 1.04), "2": ("guardian", 1.16), "3": ("guardian", 0.82), "4": ("guardian_light", 1.06),
    "5": ("machine", 1.28), "6": ("guardian", 0.89), "7": ("guardian_light", 0.94), "8": ("guardian", 1.0),
    "9": ("monster", 0.84), "10": ("monster", 1.0), "11": ("machine", 0.88), "12": ("monster", 1.14),
    "13": ("guardian", 0.72), "14": ("monster", 1.42), "dark": ("guardian", 0.78),
}


def _tract(vowels, size):
    """The mouth as five resonances in series, moving from vowel to vowel."""
    formants = np.array([(*VOWELS[vowel], 3500, 4400) for vowel in vowels]).T * size

    def response(progress, frequencies):
        gains = 1.0
        for path, width in zip(formants, (140, 150, 210, 280, 350)):
            centre = through(path, progress)
            gains = gains * centre ** 2 / np.hypot(centre ** 2 - frequencies ** 2, width * frequencies)
        # A shout is far brighter than speech, and a real mouth has further resonances that lift the highs.
        return (gains + 0.006) * (1 + 3.5 / (1 + (2300 * size / frequencies) ** 4))

    return response


def _folds(throat, seconds, tune):
    """The buzz of strained vocal folds: unsteady in pitch, with every other beat weaker, and chopping the breath."""
    pitch = throat.pitch * glide(seconds, tune)
    if throat.ring:
        pitch = 2 ** (np.round(np.log2(pitch) * 6) / 6)  # A machine slides in whole tones.
    else:
        pitch *= 1 + 0.025 * wander(seconds, 14) + (0.015 + 0.1 * throat.growl) * wander(seconds, 170)
    buzz = sum(level * saw(pitch * ratio * (1 + 0.008 * wander(seconds, 9))) for ratio, level in throat.chorus)
    buzz *= 1 + throat.growl * np.sin(phase(pitch / 2)) * (0.7 + 0.5 * wander(seconds, 12))
    buzz += throat.breath * noise(seconds) * (0.6 + 0.4 * sine(pitch))
    return buzz * (1 + 0.8 * throat.growl * sine(31 + 9 * wander(seconds, 10)))


def _utter(throat, syllable):
    seconds = syllable.seconds * throat.pace
    time = clock(seconds)
    source = _folds(throat, seconds, syllable.tune)
    if syllable.vowels.startswith("h"):
        voiced = np.clip((time - 0.03) / 0.025, 0, 1)
        source = source * voiced + 0.35 * noise(seconds) * (1 - voiced)
    voice = drive(morph(source, _tract(syllable.vowels.lstrip("h"), throat.size)), 1.6 + 2.5 * throat.growl)
    if throat.ring:
        voice *= 0.5 + sine(glide(seconds, throat.ring))
        voice = mix(*((echo * 0.0046, voice * 0.6 ** echo) for echo in range(6)))[:len(time)]
    return unit(voice) * curve(seconds, syllable.force) * np.minimum(time / 0.012, 1)


def _export(throat, cry, name):
    syllables, start = [], 0
    for syllable in cry:
        syllables.append((start, _utter(throat, syllable)))
        start += (syllable.seconds + syllable.gap) * throat.pace
    voice = band(mix(*syllables), 80, 6500)
    # The cry comes back off the city, dulled: that is what makes it forty metres tall.
    echo = band(voice, 200, 1800)
    giant = reverb(mix(voice, (0.13, 0.17 * echo), (0.28, 0.07 * echo)), 1, 0.33)
    return master.write(name, giant, LOUDNESS, quality=0)


def write_cast():
    lines = [f'  "{code}": {json.dumps({"set": kind, "pitch": pitch})}' for code, (kind, pitch) in CAST.items()]
    (master.OUTPUT / "voices.json").write_text("{\n" + ",\n".join(lines) + "\n}\n")


CLIPS = {f"voices/{kind}/{name}": partial(_export, throat, cry)
         for kind, throat in THROATS.items() for name, cry in CRIES.items()}
