"""The ingredients of the effects. Each peaks at about 1, so a recipe's factors are its balance."""

import subprocess

import numpy as np

import master
from dsp import (band, clock, curve, decay, drive, glide, hertz, mix, noise, phase, saw, sine, sweep, uniform, unit,
                 wander)


def thump(seconds, high, low):
    """The body of a blow: a tone that falls fast."""
    pitch = low + (high - low) * np.exp(-9 * clock(seconds) / seconds)
    return drive(sine(pitch) * decay(seconds), 2.5)


def burst(seconds, low, high):
    return unit(band(noise(seconds), low, high) * decay(seconds))


def metal(seconds, pitch):
    """A struck plate, whose upper modes die first."""
    modes = (1, 1.59, 2.14, 2.65, 3.5, 4.23, 5.4, 6.8)
    return unit(mix(*(sine(glide(seconds / mode ** 0.5, pitch * mode * uniform(0.98, 1.02)))
                      * decay(seconds / mode ** 0.5) / mode ** 0.5 for mode in modes)))


def air(seconds, centres, swell=(0, 0.6, 1, 0.4, 0), octaves=0.8):
    return unit(sweep(noise(seconds), centres, octaves) * curve(seconds, swell) ** 1.5)


def rumble(seconds, high=260):
    return unit(band(noise(seconds), 35, high) * (1 + 0.6 * wander(seconds, 16)) * decay(seconds, 0.01) ** 0.7)


def scatter(seconds, count, grain):
    """Grains at random times, thinning out and fading."""
    places = [uniform(0, 1) ** 1.5 for _ in range(count)]
    return unit(mix(*((place * seconds, grain() * uniform(0.3, 1) * (1 - place) ** 1.5) for place in places)))


def debris(seconds):
    return scatter(seconds, int(60 * seconds), lambda: burst(uniform(0.02, 0.1), uniform(250, 1400), 3200))


def sparkle(seconds):
    return scatter(seconds, int(22 * seconds), lambda: bell(0.25, (93, 95, 98, 100, 102, 105)[int(uniform(0, 6))]))


def blast(seconds, brightness):
    fire = sweep(noise(seconds), (brightness, 500, 260, 160, 110), 1.7) * (1 + 0.5 * wander(seconds, 35))
    return drive(mix(fire * decay(seconds) ** 0.8, 0.6 * thump(seconds / 2, 150, 42), 0.5 * rumble(seconds)), 3)


def blip(seconds, pitches, edge=1.0):
    angle = phase(glide(seconds, pitches))
    envelope = decay(seconds, 0.002)
    return np.sin(angle + edge * envelope * np.sin(2 * angle)) * envelope ** 0.7


def bell(seconds, note):
    angle, envelope = phase(glide(seconds, hertz(note))), decay(seconds, 0.002)
    return unit((np.sin(angle) + 0.4 * envelope * np.sin(2 * angle) + 0.25 * envelope ** 2 * np.sin(3.01 * angle))
                * envelope)


def chimes(notes, gap, ring):
    return unit(mix(*((index * gap, bell(ring, note)) for index, note in enumerate(notes))))


def swarm(seconds, pitches):
    """Detuned saws: the hum of energy."""
    return unit(sum(saw(glide(seconds, pitches) * detune) for detune in (0.5, 0.991, 1, 1.008, 1.499)))


def brass(seconds, notes):
    chord = sum(saw(glide(seconds, hertz(note) * detune)) for note in notes for detune in (0.996, 1, 1.005))
    time = clock(seconds)
    envelope = np.minimum(time / 0.02, 1) * np.minimum((seconds - time) / (0.4 * seconds), 1)
    return sweep(chord, (900, 750, 600, 380), 2) * envelope


def tremolo(seconds, speeds, depth):
    return 1 - depth * (0.5 + 0.5 * sine(glide(seconds, speeds)))


def arcs(seconds):
    buzz = saw(110 * 2 ** (0.7 * wander(seconds, 45))) + 0.5 * noise(seconds)
    return band(drive(buzz, 5) * np.clip(0.4 + 1.3 * wander(seconds, 38), 0.05, 1), 350, 6500)


def creak(seconds, speeds):
    """Stressed metal that sticks and slips."""
    slips = np.diff(saw(glide(seconds, speeds) * (1 + 0.15 * wander(seconds, 25))), prepend=0)
    return unit(np.convolve(slips * curve(seconds, (0.3, 1, 0.7, 1, 0)), metal(0.12, uniform(260, 380))))


def breath(seconds, pitch, rasp=0.0):
    flow = mix(air(seconds, (pitch, pitch * 1.15, pitch * 0.85), (0.1, 1, 0.8, 0.4, 0), 0.45),
               0.45 * air(seconds, pitch * 2.4, (0.1, 1, 0.6, 0.3, 0), 0.35))
    return flow * tremolo(seconds, (34, 22), rasp)


def announcement(text):
    speech = subprocess.run(["espeak-ng", "-v", "en-gb", "-s", "150", "-p", "30", "--stdout", text],
                            capture_output=True, check=True).stdout
    return band(drive(master.decode(speech, "wav")[:, 0], 2), 140, 5500)
