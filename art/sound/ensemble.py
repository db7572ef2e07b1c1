"""Plays a lead sheet from scores/: its melody through abc2midi, its chord symbols through step patterns.

A pattern is a bar of sixteenths: a digit is that tone of the chord counted upwards from the root, `c` the whole chord,
`p` its root, fifth and octave, `-` holds and `.` rests. On a drum, `X`, `x` and `o` are hard, firm and soft strokes.
"""

import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

import dsp
import master

_SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
_STEP = 120  # MIDI ticks in a sixteenth.
_BAR = 16 * _STEP
_ROOTS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
           "maj7": (0, 4, 7, 11)}
_STROKES = {"X": 120, "x": 96, "o": 62}


@dataclass
class Bar:
    section: str
    text: str
    index: int  # Within its section.
    last: bool

    def chord(self, step):
        """The root and the intervals that sound at a step. Two symbols share a bar equally."""
        symbols = re.findall(r'"([A-G])([#b]?)(\w*)"', self.text)
        letter, accidental, kind = symbols[step * len(symbols) // 16]
        return _ROOTS[letter] + {"#": 1, "b": -1, "": 0}[accidental], _CHORDS[kind]


class Score:
    def __init__(self, name):
        text = (Path(__file__).parent / "scores" / f"{name}.abc").read_text()
        header, *sections = re.split(r"^P:(\w)\n", text, flags=re.M)
        self.header = re.sub(r"^P:.*\n", "", header, flags=re.M)
        self.tempo = int(re.search(r"^Q:1/4=(\d+)", header, re.M)[1])
        bodies = dict(zip(sections[::2], sections[1::2]))
        self.bars = []
        for section in re.search(r"^P:(\w+)", header, re.M)[1]:
            texts = bodies[section].split("|")[:-1]
            self.bars += [Bar(section, bar.strip(), i, i == len(texts) - 1) for i, bar in enumerate(texts)]
        self.seconds = len(self.bars) * 240 / self.tempo


def _midi(score, channel, program, notes):
    """A MIDI file of notes, each (tick, length, pitch, velocity)."""
    events = [(0, b"\xff\x51\x03" + (60_000_000 // score.tempo).to_bytes(3, "big")),
              (0, bytes([0xC0 | channel, program])), ((len(score.bars) + 1) * _BAR, b"\xff\x2f\x00")]
    for tick, length, pitch, velocity in notes:
        events.append((tick, bytes([0x90 | channel, pitch, round(velocity + dsp.uniform(-5, 5))])))
        events.append((tick + length - 12, bytes([0x80 | channel, pitch, 0])))
    track, now = b"", 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        wait, now = tick - now, tick
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 4 * _STEP, b"MTrk", len(track)) + track


def _for_section(choices, section):
    """Looks a section up in a table whose keys each list several."""
    return next((choice for sections, choice in choices.items() if section in sections), None)


@dataclass
class Player:
    program: int  # General MIDI, counted from 0.
    level: float  # dB against a melody at 0.
    pan: float


@dataclass
class Melody(Player):
    sections: str
    transpose: int = 0

    def write(self, score, path):
        bars = [re.sub(r'"[^"]*"', "", bar.text) if bar.section in self.sections else "z8" for bar in score.bars]
        tune = path.with_suffix(".abc")
        tune.write_text(f"{score.header}%%MIDI program {self.program}\n%%MIDI transpose {self.transpose}\n"
                        "%%MIDI ratio 3 1\n%%MIDI beat 108 102 94 2\n" + "|\n".join(bars) + "|\n")
        log = subprocess.run(["abc2midi", tune, "-o", path], capture_output=True, text=True, check=True).stdout
        if "Warning" in log or "Error" in log:
            raise ValueError(score.header + log)


@dataclass
class Backing(Player):
    lowest: int  # Chords are voiced in the octave above this note, so they move by small steps.
    patterns: dict

    def _pitches(self, symbol, root, intervals):
        if symbol == "c":
            return [self.lowest + (root + interval - self.lowest) % 12 for interval in intervals]
        base = self.lowest + (root - self.lowest) % 12
        if symbol == "p":
            return [base, base + 7, base + 12]
        octave, tone = divmod(int(symbol) - 1, 3)
        return [base + 12 * octave + intervals[tone]]

    def write(self, score, path):
        notes = []
        for number, bar in enumerate(score.bars):
            for strike in re.finditer(r"\w-*", _for_section(self.patterns, bar.section) or ""):
                start, end = strike.span()
                changes = start < 8 < end and bar.chord(0) != bar.chord(8)
                for first, last in [(start, 8), (8, end)] if changes else [(start, end)]:
                    notes += [(number * _BAR + first * _STEP, (last - first) * _STEP, pitch, 88 if first % 4 else 102)
                              for pitch in self._pitches(strike[0][0], *bar.chord(first))]
        path.write_bytes(_midi(score, 0, self.program, notes))


@dataclass
class Drums(Player):
    grooves: dict  # For each section, the pattern of each drum.
    fill: dict  # Takes over the second half of a section's last bar.
    cymbal: int  # Opens each section.

    def write(self, score, path):
        notes = []
        for number, bar in enumerate(score.bars):
            groove = _for_section(self.grooves, bar.section) or {}
            lines = [(drum, pattern[:8] if bar.last else pattern) for drum, pattern in groove.items()]
            if bar.last:
                lines += [(drum, "." * 8 + pattern) for drum, pattern in self.fill.items()]
            if bar.index == 0:
                lines.append((self.cymbal, "x"))
            notes += [(number * _BAR + step * _STEP, 4 * _STEP if drum == self.cymbal else _STEP, drum, _STROKES[hit])
                      for drum, pattern in lines for step, hit in enumerate(pattern) if hit != "."]
        path.write_bytes(_midi(score, 9, self.program, notes))


def _stem(score, player):
    """One player alone, levelled by measurement, since the sound font's instruments differ widely."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "stem.mid"), Path(folder, "stem.raw")
        player.write(score, midi)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(dsp.RATE), "-O", "float", "-T", "raw", "-F", raw,
                        "-o", "synth.dynamic-sample-loading=1", _SOUND_FONT, midi], capture_output=True, check=True)
        stem = np.fromfile(raw, np.float32).reshape(-1, 2) * np.sqrt([1 - player.pan, 1 + player.pan])
    return stem * dsp.gain(player.level - master.mean_loudness(stem))


def perform(score, players, hall):
    """The whole band in a hall, whose length is in seconds. Drums and bass stay drier than the rest."""
    near, far = [], []
    for player in players:
        dry = isinstance(player, Drums) or isinstance(player, Backing) and player.lowest < 36
        (near if dry else far).append(_stem(score, player))
    return dsp.mix(dsp.reverb(dsp.mix(*near), hall / 2, 0.15), dsp.reverb(dsp.mix(*far), hall, 0.4))
